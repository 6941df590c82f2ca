/*
 * Downloads bytes over HTTP and, where the subclass wants it, spares repeated transfers through
 * entity tags. Get builds a request with the cached tag, sends it, and sorts the answer into a
 * failure or a body. With caching on, the body passes through ExchangeWithCache, which either
 * stores it or takes the stored one in its place.
 */
#include "framework/core/downloads/AssetDownloader.h"

#include "framework/core/downloads/CacheSystem.h"
#include "framework/core/downloads/EngineWebRequestExtension.h"
#include "framework/core/logging/CVLog.h"
#include "platform/network/Http.h"
#include "platform/text/Strings.h"

using CV::Framework::Core::AssetDownloading::Extensions::EngineWebRequestExtension::IsEngineWebErrors;

namespace CV::Framework::Core::AssetDownloading {
namespace {

constexpr const char* RequestHeader = "If-None-Match";
constexpr const char* ETagHeaderName = "ETag";
constexpr int ResponseUnmodifiedCode = 304;
constexpr int ResponseSuccess = 200;

}  // namespace

Task<DownloadDataResult<Bytes>> CachingDownloader::Get(std::string uri) {
  HttpResponse response;
  try {
    // An exception from sending never reaches the caller: it becomes a FailResult marked as a
    // network error.
    response = co_await Http::Send(this, GetHttpRequest(uri));
  } catch (const std::exception& error) {
    CVLog::LogError(LogType::AssetDownloader, error.what());
    co_return ResultModels::FailResult{.IsNetworkError = true, .ErrorMessage = error.what()};
  }
  bool isHttpError = false;
  bool isNetworkError = false;
  if (IsEngineWebErrors(response, isHttpError, isNetworkError))
    co_return ResultModels::FailResult{isNetworkError, isHttpError, response.Error};
  co_return ResultModels::SuccessResult<Bytes>{UseCache() ? ExchangeWithCache(uri, std::move(response))
                                                          : std::move(response.Body)};
}

HttpRequest CachingDownloader::GetHttpRequest(const std::string& uri) {
  HttpRequest request{.Address = uri, .LargestBody = LargestDownload};
  // Load finds nothing if the data file is gone, even when the index knows the URL. So a tag is
  // sent only while there is a body to fall back on.
  const std::optional<Cache::CacheEntry> cached = UseCache() ? _cacheSystem->Load(uri) : std::nullopt;
  if (cached && cached->ETag && !cached->ETag->empty()) request.Headers.Set(RequestHeader, *cached->ETag);
  return request;
}

Bytes CachingDownloader::ExchangeWithCache(const std::string& uri, HttpResponse response) {
  // A 304 answer carries no body, so the data comes from the entry whose tag went out with the
  // request.
  if (response.StatusCode == ResponseUnmodifiedCode) {
    CVLog::Log(Log::TypeLog::AssetDownloader, "Load from cache: {0}", uri);
    std::optional<Cache::CacheEntry> cached = _cacheSystem->Load(uri);
    if (!cached) throw std::runtime_error("The server refers to a download that the cache does not hold");
    return std::move(cached->Data);
  }
  if (response.StatusCode == ResponseSuccess) {
    CVLog::Log(Log::TypeLog::AssetDownloader, "Save cache and load from server");
    const std::optional<std::string> tag = response.Headers.Get(ETagHeaderName);
    // Without a tag the next request could not ask whether the data has changed, so such an answer
    // is passed on but not stored.
    if (tag && !IsBlank(*tag)) _cacheSystem->Save(Cache::CacheEntry{uri, tag, response.Body});
  }
  // Reached by a 200 answer, stored or not, and by other codes that were not taken for errors,
  // which leave the cache as it was.
  return std::move(response.Body);
}

void CachingDownloader::Forget(const std::vector<std::string>& urls) { _cacheSystem->Delete(urls); }

}  // namespace CV::Framework::Core::AssetDownloading
