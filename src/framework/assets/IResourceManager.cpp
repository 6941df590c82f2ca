/*
 * Builds the callback forms on the awaitable ones, so a callback runs after its task has ended,
 * and not if that task throws.
 */
#include "framework/assets/IResourceManager.h"

namespace CV::Framework::AssetsManager {

Task<> IResourceManager::GetSize(std::string key, Callback<void(std::int64_t)> result) {
  result(co_await GetSize(std::move(key)));
}

// Nothing left to download counts as ready, as does a failed query, which also gives 0.
Task<bool> IResourceManager::IsReadyToUse(std::string id) { co_return co_await GetSize(std::move(id)) == 0; }

Task<> IResourceManager::IsReadyToUse(std::string id, Callback<void(bool)> result) {
  result(co_await IsReadyToUse(std::move(id)));
}

Task<> IResourceManager::DownloadAsset(std::string id, DownloadCallback onFinish) {
  onFinish(co_await DownloadAsset(std::move(id)));
}

}  // namespace CV::Framework::AssetsManager
