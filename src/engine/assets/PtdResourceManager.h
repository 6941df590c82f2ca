#pragma once

#include "framework/assets/ResourceManagerBase.h"

namespace Plumtide::Engine::ResourceManager {

/// The game's resource manager: a key is the address, whatever the device and the language.
class PtdResourceManager final : public CV::Framework::AssetsManager::ResourceManagerBase {
 public:
  DESCRIBE_BASES(PtdResourceManager, ResourceManagerBase)

  /// A failure is logged, and gives false.
  Task<bool> AssetExists(std::string assetAddress) override;

 private:
  Task<std::optional<std::string>> AddressOf(std::string key) override;
  float RunningProgress(const AssetDownload& download) const override { return download.Percent; }
};

}  // namespace Plumtide::Engine::ResourceManager
