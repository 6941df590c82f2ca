#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/signals/Signal.h"
#include "net/rest/ErrorInfo.h"

namespace CV::Framework::HttpClient {

struct IHttpSignal : Signal {
  DESCRIBE_BASES(IHttpSignal, Signal)
};

struct IHttpRequestSignal : IHttpSignal {
  DESCRIBE_BASES(IHttpRequestSignal, IHttpSignal)
};

struct IHttpResponseSignal : IHttpSignal {
  DESCRIBE(IHttpResponseSignal, (IHttpSignal), (Success, ErrorInfo))

  bool Success = false;
  std::optional<Rest::IErrorInfo> ErrorInfo;
};

/// The base of the signals that ask a proxy for a call.
struct HttpRequestSignal : IHttpRequestSignal {
  DESCRIBE_BASES(HttpRequestSignal, IHttpRequestSignal)
};

/// The base of the signals with which a proxy answers.
struct HttpResponseSignal : IHttpResponseSignal {
  DESCRIBE_BASES(HttpResponseSignal, IHttpResponseSignal)

  std::string ToString() const {
    return fmt::format("Success: {}, ErrorInfo: {}", Success ? "True" : "False",
                       ErrorInfo ? ErrorInfo->ToString() : "");
  }
};

/// A response signal that tells of this error, or of success when there is none. Its own members are still to fill.
template <InFamily<HttpResponseSignal> T>
T ResponseFor(const std::optional<Rest::ErrorInfo>& error) {
  T signal{};
  signal.Success = !error;
  signal.ErrorInfo = error;
  return signal;
}

struct AccessTokenRequestSignal : HttpRequestSignal {
  DESCRIBE_BASES(AccessTokenRequestSignal, HttpRequestSignal)
};

struct AccessTokenResponseSignal : HttpResponseSignal {
  DESCRIBE_BASES(AccessTokenResponseSignal, HttpResponseSignal)
};

struct AccessTokenUpdatedSignal : Signal {
  DESCRIBE(AccessTokenUpdatedSignal, (Signal), (AccessToken, ExpireIn))

  std::string AccessToken;
  /// In seconds.
  std::int64_t ExpireIn = 0;
};

struct UserDataUpdatedSignal : Signal {
  DESCRIBE(UserDataUpdatedSignal, (Signal), (UserId, Password))

  std::int64_t UserId = 0;
  std::optional<std::string> Password;
};

}  // namespace CV::Framework::HttpClient
