#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/core/Namespaces.h"
#include "platform/container/Inject.h"
#include "platform/core/Bytes.h"
#include "platform/core/Callback.h"
#include "platform/tasks/Task.h"

namespace Platform {
struct HttpRequest;
struct HttpResponse;
}  // namespace Platform

namespace CV::Framework::Core::AssetDownloading::Cache {
class ICacheSystem;
}  // namespace CV::Framework::Core::AssetDownloading::Cache

namespace CV::Framework::Core::AssetDownloading::ResultModels {

template <class TData>
struct SuccessResult {
  TData Data;
};

struct FailResult {
  bool IsNetworkError = false;
  bool IsHttpError = false;
  std::string ErrorMessage;
};

}  // namespace CV::Framework::Core::AssetDownloading::ResultModels

namespace CV::Framework::Core::AssetDownloading {

template <class TData>
struct DownloadDataResult : ResultModels::FailResult {
  DownloadDataResult(ResultModels::SuccessResult<TData> success) : Data(std::move(success.Data)), Success(true) {}
  DownloadDataResult(ResultModels::FailResult failure) : ResultModels::FailResult(std::move(failure)) {}

  TData Data{};
  bool Success = false;
};

/// Fetches what is not part of the game's content by its URL. Pictures come from `IAssetDownloader<Sprite>`.
template <class TModel>
class IAssetDownloader {
 public:
  virtual ~IAssetDownloader() = default;
  virtual Task<DownloadDataResult<TModel>> Download(std::string url) = 0;
  virtual void Download(std::string url, Callback<void(const DownloadDataResult<TModel>&)> callback) = 0;
  virtual void RemoveFromCache(const std::vector<std::string>& assets) = 0;
};

/// The part of an AssetDownloader that does not depend on what it makes of the bytes.
class CachingDownloader : public Object {
 protected:
  /// Whether answers are kept with their entity tags, so that the server need not send them again.
  virtual bool UseCache() const = 0;

  Task<DownloadDataResult<Bytes>> Get(std::string uri);
  void Forget(const std::vector<std::string>& urls);

 private:
  HttpRequest GetHttpRequest(const std::string& uri);
  Bytes ExchangeWithCache(const std::string& uri, HttpResponse response);

  Inject<Cache::ICacheSystem> _cacheSystem;
};

template <class TData>
class AssetDownloader : public CachingDownloader, public IAssetDownloader<TData> {
 public:
  DESCRIBE_BASES(AssetDownloader, IAssetDownloader<TData>)
  using Result = DownloadDataResult<TData>;

  Task<Result> Download(std::string url) override {
    const DownloadDataResult<Bytes> body = co_await Get(std::move(url));
    co_return body.Success ? Decode(body.Data) : Result(static_cast<const ResultModels::FailResult&>(body));
  }

  void Download(std::string url, Callback<void(const Result&)> callback) override {
    Deliver(std::move(url), std::move(callback));
  }

  void RemoveFromCache(const std::vector<std::string>& assets) override { Forget(assets); }

 protected:
  virtual Result Decode(const Bytes& body) = 0;

 private:
  Task<> Deliver(std::string url, Callback<void(const Result&)> callback) { callback(co_await Download(url)); }
};

}  // namespace CV::Framework::Core::AssetDownloading
