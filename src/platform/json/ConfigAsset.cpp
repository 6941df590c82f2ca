/*
 * Reads JSON files under the content's config folder and lays the overrides of this run over them
 * at each read, leaving the files as they are.
 */
#include "platform/json/ConfigAsset.h"

#include <map>

#include "platform/storage/Files.h"

namespace Platform {
namespace {

// Keyed by file and applied in the order given, so the last override of a member wins.
std::map<Path, std::vector<Json::Member>> overrides;

std::optional<Path> FileOf(std::string_view address) { return Paths::OfAddress("config", address, ".json"); }

}  // namespace

std::optional<Json> ReadConfigAsset(std::string_view address) {
  const auto file = FileOf(address);
  if (!file || !Files::Exists(*file)) return std::nullopt;
  Json json = Json::Parse(Files::Read(*file));
  for (const Json::Member& member : overrides[*file]) json.Set(member.Name, member.Value);
  return json;
}

std::vector<std::string> ListConfigAssets(std::string_view folder) {
  const Path section = Paths::Content() / "config";
  std::vector<std::string> addresses;
  for (const Path& file : Files::List(section / folder, ".json")) {
    // Relative to the config folder, not to the one listed: `rounds/a.json` for a file in
    // `rounds`.
    addresses.push_back(file.lexically_relative(section).generic_string());
  }
  return addresses;
}

void OverrideConfigAsset(std::string_view address, std::string member, Json value) {
  // Throws if the address yields no path.
  overrides[FileOf(address).value()].push_back({std::move(member), std::move(value)});
}

void ClearConfigOverrides() { overrides.clear(); }

}  // namespace Platform
