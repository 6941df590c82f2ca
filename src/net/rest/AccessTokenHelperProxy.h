#pragma once

#include "net/rest/RestProxy.h"

namespace CV::Framework::RemoteConfig::Core {
class IRemoteConfigManager;
}

namespace CV::Framework::HttpClient::Rest {

namespace Services {
class IAccessTokenService;
}  // namespace Services

struct AccessTokenResponseDto {
  DESCRIBE(AccessTokenResponseDto, (), (Result, Error, AccessToken, ExpireIn))
  static constexpr JsonName JsonNames[]{
      {"Result", "result"}, {"Error", "error"}, {"AccessToken", "accessToken"}, {"ExpireIn", "expireIn"}};

  bool Result = true;
  std::optional<std::string> Error;
  std::string AccessToken;
  /// In seconds.
  std::int64_t ExpireIn = 0;
};

/// Answers each AccessTokenRequestSignal: fetches a token with the user's id and encrypted password, and repeats a
/// failed fetch at once, up to three times.
class AccessTokenHelperProxy final : public RestProxy {
 public:
  DESCRIBE_BASES(AccessTokenHelperProxy, RestProxy)

  static constexpr int MaxTokenRequestAttempt = 3;

  bool CouldRequestToken() const { return _tokenRequestAttempt < MaxTokenRequestAttempt; }

 private:
  std::string RootRoute() const override { return ""; }
  void OnInitialize() override;
  void OnDispose() override;

  Task<> Fetch();
  Task<std::optional<ErrorInfo>> Attempt();
  Parameters Form() const;
  bool ForcesRenewCache() const;
  void Accept(const AccessTokenResponseDto& answer, std::int64_t requestTime);

  Inject<Services::IAccessTokenService> _accessTokenService;
  Inject<WebAuthInfo> _webAuthInfo;
  InjectOptional<RemoteConfig::Core::IRemoteConfigManager> _remoteConfigManager;
  int _tokenRequestAttempt = 0;
};

}  // namespace CV::Framework::HttpClient::Rest
