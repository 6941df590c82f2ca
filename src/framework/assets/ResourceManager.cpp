/*
 * Chooses, among the locations that one key leads to, the variant that fits the device and
 * language best. Optional device and culture values become name suffixes, and the dependencies of
 * each location are matched against these in order of preference. The base class reaches this
 * choice through `AddressOf`, which keeps just the internal id.
 */
#include "framework/assets/ResourceManager.h"

#include <algorithm>

#include "framework/config/localization/ILocalizationManager.h"
#include "framework/core/application/CvAppInfo.h"
#include "framework/core/logging/CVLog.h"
#include "platform/text/Strings.h"

namespace TargetDeviceExtension = CV::Framework::Core::ApplicationInfo::TargetDeviceExtension;

namespace CV::Framework::AssetsManager {
namespace {

constexpr std::string_view LocalBundle = "builtin_assets_all.bundle";

/// The endings of a fitting bundle's name, the most specific first.
std::vector<std::string> BundleSuffixes(std::string_view device, std::string_view language) {
  std::vector<std::string> suffixes;
  if (!IsBlank(device) && !IsBlank(language))
    suffixes.push_back(fmt::format("{}_{}_{}", device, language, LocalBundle));
  if (!IsBlank(language)) suffixes.push_back(fmt::format("{}_{}", language, LocalBundle));
  if (!IsBlank(device)) suffixes.push_back(fmt::format("{}_{}", device, LocalBundle));
  // This ending also fits the longer names above, so it has to come last.
  suffixes.push_back(fmt::format("_{}", LocalBundle));
  return suffixes;
}

bool DependsOn(const ResourceLocation& location, std::string_view suffix) {
  return std::ranges::any_of(location.Dependencies, [suffix](const auto& bundle) { return bundle.ends_with(suffix); });
}

}  // namespace

std::string ResourceManager::Device() const {
  return _targetDeviceType ? std::string(TargetDeviceExtension::GetString(*_targetDeviceType)) : "";
}

std::string ResourceManager::Language() const {
  // Without a manager or a culture the language is blank, and just the device counts in the
  // choice.
  if (!_localizationManager || !_localizationManager->CurrentCulture()) return "";
  return ToLower(_localizationManager->CurrentCulture()->TwoLetterISOLanguageName());
}

Task<std::optional<ResourceLocation>> ResourceManager::GetResourceLocation(std::string key) {
  const std::string device = Device();
  const std::string language = Language();
  const std::vector<ResourceLocation> locations = co_await Assets().GetResourceLocations(key);
  if (locations.empty()) {
    CVLog::LogError(ResourceManagerLog::ResourceManager, "Cant find {0} object for {1} with {2}", key, device,
                    language);
    co_return std::nullopt;
  }

  // Suffixes form the outer loop, so a better suffix wins even if its location comes later in the
  // list.
  for (const std::string& suffix : BundleSuffixes(device, language)) {
    for (const ResourceLocation& location : locations) {
      if (DependsOn(location, suffix)) co_return location;
    }
  }
  // With no fitting bundle the key still resolves, to the first location found.
  co_return locations.front();
}

Task<std::optional<std::string>> ResourceManager::AddressOf(std::string key) {
  const std::optional<ResourceLocation> location = co_await GetResourceLocation(std::move(key));
  co_return location ? std::optional(location->InternalId) : std::nullopt;
}

}  // namespace CV::Framework::AssetsManager
