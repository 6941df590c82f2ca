#pragma once

#include <optional>

#include "framework/assets/IResourceManager.h"

namespace CV::Framework::AssetsManager {

/// What the resource managers share: all but how a key becomes the address to load.
class ResourceManagerBase : public Object, public IResourceManager {
 public:
  DESCRIBE_BASES(ResourceManagerBase, IResourceManager)

  using IResourceManager::DownloadAsset;
  using IResourceManager::GetSize;
  using IResourceManager::Release;

  bool Release(const Ref<Node>& instance) final { return _assets->ReleaseInstance(instance); }
  Task<bool> AssetExists(std::string assetAddress) override;
  Task<std::int64_t> GetSize(std::vector<std::string> keys) final;
  Task<AssetDownloadResult> DownloadAsset(std::string id, Progress progress = {}) final;
  Routine DownloadAsset(std::string id, Progress progress, DownloadCallback onFinish) final;
  Routine DownloadAssets(std::vector<std::string> ids, Progress progress, DownloadCallback onFinish) final;

 protected:
  /// Nothing if the key leads nowhere.
  virtual Task<std::optional<std::string>> AddressOf(std::string key) = 0;
  /// What the routine for one key reports while its download runs.
  virtual float RunningProgress(const AssetDownload& download) const = 0;

  IAssetSystem& Assets() const { return *_assets; }

 private:
  Task<std::any> LoadOrLog(std::string id, AssetReader reader) final;
  Task<> LoadAndReport(std::string id, AssetReader reader, Callback<void(const std::any&)> onSuccess,
                       Action onFailed) final;
  Task<Ref<Node>> InstantiateNode(std::string key, Ref<Node> parent, bool inWorldSpace, bool track) final;

  Task<std::any> Load(std::string id, AssetReader reader);
  std::shared_ptr<const AssetDownload> StartDownload(std::vector<std::string> ids);

  Inject<IAssetSystem> _assets;
};

}  // namespace CV::Framework::AssetsManager
