#pragma once

#include "net/rest/RestProxy.h"
#include "net/rest/WebAuthInfo.h"

namespace CV::Framework::HttpClient::Rest {

namespace Services {
class IAccessTokenService;
}  // namespace Services

/// The base of the proxies whose calls carry the access token. A call "with token" first makes sure that there is
/// one; after a token error it renews the token and is repeated, once.
class AccessTokenProxy : public RestProxy {
 public:
  DESCRIBE_BASES(AccessTokenProxy, RestProxy)

  /// An HTTP status.
  static constexpr int TokenInvalidCode = 401;
  static constexpr int AccessTokenInvalidCode = 1000;
  static constexpr int AccessTokenNoAccessCode = 1001;

  static bool IsTokenError(const ErrorInfo& errorInfo);

 protected:
  std::string RootRoute() const override { return ""; }
  void AddHeaders(HttpHeaders& headers) const override;

  template <class T = NoContent>
  RestCall<T> GetRequestWithToken(std::string path, Parameters parameters = {}, HttpHeaders headers = {}) {
    return CallWithToken<T>({HttpMethod::GET, std::move(path), std::move(parameters), std::move(headers)});
  }

  template <class T = NoContent>
  RestCall<T> PostRequestWithToken(std::string path, Parameters parameters = {}, HttpHeaders headers = {}) {
    return CallWithToken<T>({HttpMethod::POST, std::move(path), std::move(parameters), std::move(headers)});
  }

  template <class T = NoContent, std::same_as<MultipartSections> Sections>
  RestCall<T> PostRequestWithToken(std::string path, Sections sections, HttpHeaders headers = {}) {
    return CallWithToken<T>({HttpMethod::POST, std::move(path), std::move(sections), std::move(headers)});
  }

  template <class T>
  RestCall<T> PutRequestWithToken(std::string path, Parameters parameters = {}, HttpHeaders headers = {}) {
    return CallWithToken<T>({HttpMethod::PUT, std::move(path), std::move(parameters), std::move(headers)});
  }

  template <class T = NoContent>
  RestCall<T> DeleteRequestWithToken(std::string path, Parameters parameters = {}, HttpHeaders headers = {}) {
    return CallWithToken<T>({HttpMethod::DELETE, std::move(path), std::move(parameters), std::move(headers)});
  }

  Inject<HttpClient::WebAuthInfo> WebAuthInfo;

 private:
  template <class T>
  RestCall<T> CallWithToken(Request request) {
    request.WithToken = true;
    return Call<T>(std::move(request));
  }

  Task<std::optional<ErrorInfo>> Perform(Request request) override;
  void AddTokenParameter(Request& request) const;

  Inject<Services::IAccessTokenService> _accessTokenService;
};

}  // namespace CV::Framework::HttpClient::Rest
