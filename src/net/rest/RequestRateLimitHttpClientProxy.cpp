#include "net/rest/RequestRateLimitHttpClientProxy.h"

#include "framework/core/logging/CVLog.h"
#include "net/rest/Helpers.h"
#include "net/rest/LogType.h"
#include "platform/core/EngineLog.h"

namespace CV::Framework::HttpClient {
namespace {

constexpr auto BlockedRequestErrorMessage = "[RequestRateLimitHttpClientProxy] Request blocked: limit exceeded";

std::int64_t UnixSeconds() {
  return std::chrono::floor<std::chrono::seconds>(Time::UtcNow()).time_since_epoch().count();
}

}  // namespace

void RequestRateLimitHttpClientProxy::Get(const Uri& uri, const Parameters& parameters, const HttpHeaders& headers,
                                          ResponseHandlers handlers) {
  TryRequest("GET", uri, headers, handlers, [&] { _httpClient->Get(uri, parameters, headers, handlers); });
}

void RequestRateLimitHttpClientProxy::Post(const Uri& uri, const Parameters& parameters, const HttpHeaders& headers,
                                           ResponseHandlers handlers) {
  TryRequest("POST", uri, headers, handlers, [&] { _httpClient->Post(uri, parameters, headers, handlers); });
}

void RequestRateLimitHttpClientProxy::Post(const Uri& uri, const MultipartSections& sections,
                                           const HttpHeaders& headers, ResponseHandlers handlers) {
  TryRequest("POST", uri, headers, handlers, [&] { _httpClient->Post(uri, sections, headers, handlers); });
}

void RequestRateLimitHttpClientProxy::Put(const Uri& uri, const std::string& data, const HttpHeaders& headers,
                                          ResponseHandlers handlers) {
  TryRequest("PUT", uri, headers, handlers, [&] { _httpClient->Put(uri, data, headers, handlers); });
}

void RequestRateLimitHttpClientProxy::Put(const Uri& uri, const Bytes& data, const HttpHeaders& headers,
                                          ResponseHandlers handlers) {
  TryRequest("PUT", uri, headers, handlers, [&] { _httpClient->Put(uri, data, headers, handlers); });
}

void RequestRateLimitHttpClientProxy::Put(const Uri& uri, const Parameters& parameters, const HttpHeaders& headers,
                                          ResponseHandlers handlers) {
  TryRequest("PUT", uri, headers, handlers, [&] { _httpClient->Put(uri, parameters, headers, handlers); });
}

void RequestRateLimitHttpClientProxy::Delete(const Uri& uri, const Parameters& parameters, const HttpHeaders& headers,
                                             ResponseHandlers handlers) {
  TryRequest("DELETE", uri, headers, handlers, [&] { _httpClient->Delete(uri, parameters, headers, handlers); });
}

void RequestRateLimitHttpClientProxy::Tick() {
  std::erase_if(_requestTimestamps, [this, now = UnixSeconds()](std::int64_t made) { return now - made > _interval; });
}

void RequestRateLimitHttpClientProxy::SetInterval(std::int64_t seconds) {
  if (seconds < 1) throw std::invalid_argument("The interval must be a second at least");
  _interval = seconds;
}

void RequestRateLimitHttpClientProxy::SetLimit(int limit) { _limit = std::max(limit, 0); }

float RequestRateLimitHttpClientProxy::RequestRate() const {
  return static_cast<float>(_requestTimestamps.size()) / static_cast<float>(_interval);
}

void RequestRateLimitHttpClientProxy::TryRequest(std::string_view method, const Uri& uri, const HttpHeaders& headers,
                                                 const ResponseHandlers& handlers, const std::function<void()>& send) {
  if (_limit != 0 && std::ssize(_requestTimestamps) >= _limit) {
    CVLog::LogWarning(LogType::HttpClient, "[{0}] Request blocked: limit exceeded {1} {2}\nHEADERS: {3}",
                      "RequestRateLimitHttpClientProxy", method, Helpers::MaskUrl(uri), Helpers::MaskHeaders(headers));
    handlers.Error(BlockedRequestErrorResponse(BlockedRequestErrorMessage));
    return;
  }

  _requestTimestamps.push_back(UnixSeconds());
  try {
    send();
  } catch (...) {
    const std::string error = MessageOf(std::current_exception());
    CVLog::LogError(LogType::HttpClient, error);
    handlers.Error(BlockedRequestErrorResponse(error));
  }
}

}  // namespace CV::Framework::HttpClient
