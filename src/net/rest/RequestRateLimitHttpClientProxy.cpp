/*
 * Remembers when each request was made and passes a new one on while fewer than the limit are
 * remembered, or when the limit is 0. Send adds timestamps and only Tick removes them, so Tick has
 * to keep running or a reached limit would not lift.
 */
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

void RequestRateLimitHttpClientProxy::Tick() {
  // A timestamp exactly as old as the interval stays: at 60, one made at second 100 still counts
  // at 160 and goes at 161.
  std::erase_if(_requestTimestamps, [this, now = UnixSeconds()](std::int64_t made) { return now - made > _interval; });
}

void RequestRateLimitHttpClientProxy::SetInterval(std::int64_t seconds) {
  if (seconds < 1) throw std::invalid_argument("The interval must be a second at least");
  _interval = seconds;
}

void RequestRateLimitHttpClientProxy::SetLimit(int limit) { _limit = std::max(limit, 0); }

float RequestRateLimitHttpClientProxy::RequestRate() const {
  // SetInterval keeps the divisor at 1 or above. With 30 timestamps and an interval of 60 the rate
  // is 0.5.
  return static_cast<float>(_requestTimestamps.size()) / static_cast<float>(_interval);
}

void RequestRateLimitHttpClientProxy::Send(HttpRequest request, const HttpHeaders& headers, ResponseHandlers handlers) {
  if (_limit != 0 && std::ssize(_requestTimestamps) >= _limit) {
    CVLog::LogWarning(LogType::HttpClient, "[{0}] Request blocked: limit exceeded {1} {2}\nHEADERS: {3}",
                      "RequestRateLimitHttpClientProxy", request.Method, Helpers::MaskUrl(request.Address),
                      Helpers::MaskHeaders(headers));
    handlers.Error(BlockedRequestErrorResponse(BlockedRequestErrorMessage));
    return;
  }

  // Recorded before sending, so a request whose Send throws counts too.
  _requestTimestamps.push_back(UnixSeconds());
  try {
    // The handlers are copied, not moved, because the catch below still needs them.
    _httpClient->Send(std::move(request), headers, handlers);
  } catch (...) {
    const std::string error = MessageOf(std::current_exception());
    CVLog::LogError(LogType::HttpClient, error);
    handlers.Error(BlockedRequestErrorResponse(error));
  }
}

}  // namespace CV::Framework::HttpClient
