#pragma once

#include <cstdint>
#include <vector>

#include "net/rest/IHttpClient.h"
#include "platform/container/Inject.h"

namespace CV::Framework::HttpClient {

/// Passes on at most `Limit` requests in any `Interval` seconds. One more is not sent, and gets its error response
/// before the call returns.
class RequestRateLimitHttpClientProxy final : public Object, public IHttpClient, public ITickable {
 public:
  DESCRIBE_BASES(RequestRateLimitHttpClientProxy, IHttpClient)

  void Send(HttpRequest request, const HttpHeaders& headers, ResponseHandlers handlers) override;

  void Tick() override;

  std::int64_t Interval() const { return _interval; }
  /// Throws `std::invalid_argument` below 1.
  void SetInterval(std::int64_t seconds);
  int Limit() const { return _limit; }
  /// 0, or less, lifts the limit.
  void SetLimit(int limit);
  /// Requests a second, over the window.
  float RequestRate() const;

 private:
  Inject<IHttpClient> _httpClient;
  std::vector<std::int64_t> _requestTimestamps;
  std::int64_t _interval = 60;
  int _limit = 60;
};

}  // namespace CV::Framework::HttpClient
