/*
 * Carries out loading, instantiating and downloading for the resource managers, on top of one
 * asset system. Loads and instantiations first ask the subclass for an address through
 * `AddressOf`, while existence checks, sizes and downloads pass their keys on unchanged. Downloads
 * are polled once a frame until their status leaves `None`.
 */
#include "framework/assets/ResourceManagerBase.h"

#include "framework/core/logging/CVLog.h"
#include "platform/text/Strings.h"

namespace CV::Framework::AssetsManager {
namespace {

constexpr auto Subject = ResourceManagerLog::ResourceManager;

}  // namespace

// An unknown key gives an empty value, while an asset that the reader can't read throws. Both
// public paths below rely on this difference being settled by them.
Task<std::any> ResourceManagerBase::Load(std::string id, AssetReader reader) {
  const std::optional<std::string> address = co_await AddressOf(id);
  if (!address) co_return std::any();
  // The reader takes the asset by its address, so the fetch has to end first.
  co_await _assets->Fetch(*address);

  std::any asset = reader.Read(*address);
  if (!asset.has_value()) throw std::invalid_argument(fmt::format("The asset {} is of another kind", id));
  co_return asset;
}

Task<std::any> ResourceManagerBase::LoadOrLog(std::string id, AssetReader reader) {
  CVLog::Log(Subject, "Try load {0}", id);
  try {
    if (!reader.IsForComponent) co_return co_await Load(id, reader);
    // A component is asked for by way of its prefab, and the prefab itself is returned. The inner
    // call logs its own exception and gives an empty value, which the throw below turns into a
    // second log entry.
    std::any prefab = co_await LoadOrLog(id, AssetReader::Of<Template>());
    if (!prefab.has_value()) throw NullReferenceException("Could not found asset " + id);
    co_return prefab;
  } catch (const std::exception& error) {
    CVLog::LogException(error);
  }
  co_return std::any();
}

Task<> ResourceManagerBase::LoadAndReport(std::string id, AssetReader reader, Callback<void(const std::any&)> onSuccess,
                                          Action onFailed) {
  CVLog::Log(Subject, "Try load {0}", id);
  std::any asset;
  try {
    asset = co_await Load(id, reader);
  } catch (const std::exception&) {
    // The caller hears of it below.
  }
  // The callbacks run outside the `try`, so an exception from `onSuccess` isn't swallowed and
  // doesn't lead to `onFailed` as well. An unknown key also ends in `onFailed`.
  if (asset.has_value()) {
    onSuccess(asset);
  } else {
    onFailed();
  }
}

Task<Ref<Node>> ResourceManagerBase::InstantiateNode(std::string key, Ref<Node> parent, bool inWorldSpace, bool track) {
  CVLog::Log(Subject, "Try Instantiate {0}", key);
  const std::optional<std::string> address = co_await AddressOf(key);
  if (!address) co_return nullptr;
  try {
    co_return co_await _assets->Instantiate(*address, parent, inWorldSpace, track);
  } catch (const OperationCanceledException&) {
    throw;
  } catch (const std::exception& error) {
    CVLog::LogException(error);
  }
  co_return nullptr;
}

// Asks the asset system directly, without `AddressOf`, so no variant is chosen here.
Task<bool> ResourceManagerBase::AssetExists(std::string assetAddress) {
  const std::vector<ResourceLocation> locations = co_await _assets->GetResourceLocations(std::move(assetAddress));
  co_return !locations.empty();
}

Task<std::int64_t> ResourceManagerBase::GetSize(std::vector<std::string> keys) {
  try {
    co_return co_await _assets->GetDownloadSize(std::move(keys));
  } catch (const std::exception& error) {
    CVLog::LogException(error);
  }
  co_return 0;
}

std::shared_ptr<const AssetDownload> ResourceManagerBase::StartDownload(std::vector<std::string> ids) {
  // The ids are logged before they are moved into the request.
  CVLog::Log(Subject, "Try download {0}", Join(ids, ", "));
  return _assets->DownloadDependencies(std::move(ids));
}

Task<AssetDownloadResult> ResourceManagerBase::DownloadAsset(std::string id, Progress progress) {
  const auto download = StartDownload({id});
  while (download->Status == OperationStatus::None) {
    progress(download->Percent);
    co_await NextFrame();
  }
  co_return AssetDownloadResult(download);
}

Routine ResourceManagerBase::DownloadAsset(std::string id, Progress progress, DownloadCallback onFinish) {
  const auto download = StartDownload({id});
  while (download->Status == OperationStatus::None) {
    progress(RunningProgress(*download));
    co_await NextFrame();
  }
  // The last progress is reported before `onFinish`, which runs whether the download succeeded or
  // failed.
  progress(download->PercentComplete);
  onFinish(AssetDownloadResult(download));
}

Routine ResourceManagerBase::DownloadAssets(std::vector<std::string> ids, Progress progress,
                                            DownloadCallback onFinish) {
  const auto download = StartDownload(std::move(ids));
  while (download->Status == OperationStatus::None) {
    progress(download->PercentComplete);
    co_await NextFrame();
  }
  // No progress is reported after the loop, so callers should take the end from `onFinish` and not
  // from a progress value.
  onFinish(AssetDownloadResult(download));
}

}  // namespace CV::Framework::AssetsManager
