#pragma once

#include "framework/assets/ResourceManagerBase.h"

namespace CV::Framework::Core::ApplicationInfo {
enum class TargetDeviceType;
}
namespace CV::Framework::Localization::Core {
class ILocalizationManager;
}

namespace CV::Framework::AssetsManager {

/// Of the variants of an asset, loads the one that fits the device and the player's language best. A variant is told
/// by the name of its bundle, such as "mobile_de_assets_all.bundle".
class ResourceManager final : public ResourceManagerBase {
 public:
  DESCRIBE_BASES(ResourceManager, ResourceManagerBase)

  /// Nothing, after an error line, if the key has no location at all.
  Task<std::optional<ResourceLocation>> GetResourceLocation(std::string key);

 private:
  Task<std::optional<std::string>> AddressOf(std::string key) override;
  float RunningProgress(const AssetDownload& download) const override { return download.PercentComplete; }

  std::string Device() const;
  std::string Language() const;

  InjectOptional<Localization::Core::ILocalizationManager> _localizationManager;
  InjectOptional<ApplicationInfo::TargetDeviceType> _targetDeviceType;
};

}  // namespace CV::Framework::AssetsManager
