#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/assets/AssetReader.h"
#include "framework/core/factories/Factory.h"
#include "platform/assets/AssetSystem.h"
#include "platform/scene/Component.h"

namespace CV::Framework::AssetsManager {

enum class ResourceManagerLog { ResourceManager };
DESCRIBE_ENUM(ResourceManagerLog, ResourceManager)

/// How a download has ended.
class AssetDownloadResult {
 public:
  explicit AssetDownloadResult(std::shared_ptr<const AssetDownload> download) : _download(std::move(download)) {}

  bool IsValid() const { return _download != nullptr; }
  OperationStatus Status() const { return _download->Status; }
  bool IsDone() const { return Status() != OperationStatus::None; }
  std::exception_ptr OperationException() const { return _download->OperationException; }

 private:
  std::shared_ptr<const AssetDownload> _download;
};

/// Fetches by address whatever the game shows or plays. Loads and instantiations never end in the frame of the call.
class IResourceManager {
 public:
  using Progress = Callback<void(float)>;
  using DownloadCallback = Callback<void(const AssetDownloadResult&)>;

  virtual ~IResourceManager() = default;

  /// For the kinds of T, see ReadAsset. A failure is logged, and gives none.
  template <class T>
  Task<Asset<T>> LoadAssetAsync(std::string id) {
    const std::any asset = co_await LoadOrLog(std::move(id), AssetReader::Of<T>());
    co_return asset.has_value() ? std::any_cast<Asset<T>>(asset) : Asset<T>();
  }

  template <class T>
  void LoadAsset(std::string id, Callback<void(const Asset<T>&)> onSuccess, Action onFailed) {
    const auto typed = [onSuccess](const std::any& asset) { onSuccess(std::any_cast<Asset<T>>(asset)); };
    LoadAndReport(std::move(id), AssetReader::Of<T>(), {onSuccess.Owner(), typed}, std::move(onFailed));
  }

  /// T is a component of the template, on its root or below it, or `Node`. Gives none if there is no such template or
  /// component, and is cancelled if the parent is destroyed meanwhile.
  template <class T>
  Task<Ref<T>> InstantiateAsync(std::string key, Ref<Node> parent = {}, bool instantiateInWorldSpace = false,
                                bool trackHandle = true) {
    const Ref<Node> node = co_await InstantiateNode(std::move(key), parent, instantiateInWorldSpace, trackHandle);
    co_return node ? ComponentOf<T>(*node) : Ref<T>();
  }

  template <class T>
  void Instantiate(std::string key, Callback<void(Ref<T>)> onSuccess, Action onFailed, Ref<Node> parent = {},
                   bool instantiateInWorldSpace = false, bool trackHandle = true) {
    Report(InstantiateAsync<T>(std::move(key), parent, instantiateInWorldSpace, trackHandle), onSuccess, onFailed);
  }

  /// Destroys an instance that was made with `trackHandle`, and tells whether it was one.
  virtual bool Release(const Ref<Node>& instance) = 0;

  /// An asset is freed with its last handle, so this empties the caller's.
  template <class T>
    requires(!std::convertible_to<T&, Ref<Node>>)
  void Release(T& asset) {
    asset = {};
  }

  virtual Task<bool> AssetExists(std::string assetAddress) = 0;

  /// The bytes that are still to be downloaded. A failure is logged, and gives 0.
  virtual Task<std::int64_t> GetSize(std::vector<std::string> keys) = 0;
  Task<std::int64_t> GetSize(std::string key) { return GetSize(std::vector{std::move(key)}); }
  Task<> GetSize(std::string key, Callback<void(std::int64_t)> result);
  Task<bool> IsReadyToUse(std::string id);
  Task<> IsReadyToUse(std::string id, Callback<void(bool)> result);

  /// Reports the share of the bytes once a frame while the download runs.
  virtual Task<AssetDownloadResult> DownloadAsset(std::string id, Progress progress = {}) = 0;
  Task<> DownloadAsset(std::string id, DownloadCallback onFinish);
  /// Reports the progress also at the end.
  virtual Routine DownloadAsset(std::string id, Progress progress, DownloadCallback onFinish) = 0;
  virtual Routine DownloadAssets(std::vector<std::string> ids, Progress progress, DownloadCallback onFinish) = 0;

 protected:
  virtual Task<std::any> LoadOrLog(std::string id, AssetReader reader) = 0;
  virtual Task<> LoadAndReport(std::string id, AssetReader reader, Callback<void(const std::any&)> onSuccess,
                               Action onFailed) = 0;
  virtual Task<Ref<Node>> InstantiateNode(std::string key, Ref<Node> parent, bool inWorldSpace, bool track) = 0;

 private:
  template <class T>
  static Task<> Report(Task<Ref<T>> instantiation, Callback<void(Ref<T>)> onSuccess, Action onFailed) {
    co_await Completion{instantiation.Untyped()};
    if (instantiation.IsCompletedSuccessfully() && instantiation.Result()) {
      onSuccess(instantiation.Result());
    } else {
      onFailed();
    }
  }
};

}  // namespace CV::Framework::AssetsManager

// Nearly every feature loads something.
namespace CV {
using Framework::AssetsManager::IResourceManager;
using Framework::AssetsManager::SpriteList;
}  // namespace CV
namespace Plumtide {
using CV::Framework::AssetsManager::IResourceManager;
using CV::Framework::AssetsManager::SpriteList;
}  // namespace Plumtide
