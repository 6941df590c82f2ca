/*
 * Looks assets up by keys that serve as addresses unchanged, and turns a failed existence check
 * into a plain false.
 */
#include "engine/assets/PtdResourceManager.h"

#include "framework/core/logging/CVLog.h"

namespace Plumtide::Engine::ResourceManager {

Task<bool> PtdResourceManager::AssetExists(std::string assetAddress) {
  try {
    // Awaited inside the try, so that an exception from the base's task is caught here.
    co_return co_await ResourceManagerBase::AssetExists(std::move(assetAddress));
  } catch (const std::exception& error) {
    CVLog::LogException(error);
  }
  co_return false;
}

Task<std::optional<std::string>> PtdResourceManager::AddressOf(std::string key) {
  return FromResult(std::optional(std::move(key)));
}

}  // namespace Plumtide::Engine::ResourceManager
