#include "net/rest/AccessTokenHelperProxy.h"

#include <algorithm>

#include "framework/config/remoteconfig/IRemoteConfigManager.h"
#include "net/codec/TimeUtils.h"
#include "net/rest/AccessTokenService.h"
#include "platform/core/EngineLog.h"
#include "platform/reflection/LogText.h"

namespace CV::Framework::HttpClient::Rest {
namespace {

/// In seconds. No answer can then overflow the expiry.
constexpr std::int64_t LongestLifetime = std::int64_t{1} << 40;

}  // namespace

void AccessTokenHelperProxy::OnInitialize() {
  SignalSubscriber->Subscribe<AccessTokenRequestSignal>(this, &AccessTokenHelperProxy::Fetch);
}

void AccessTokenHelperProxy::OnDispose() {
  SignalSubscriber->Unsubscribe<AccessTokenRequestSignal>(this, &AccessTokenHelperProxy::Fetch);
}

Task<> AccessTokenHelperProxy::Fetch() {
  std::optional<ErrorInfo> error = co_await Attempt();
  while (error && CouldRequestToken()) {
    ++_tokenRequestAttempt;
    error = co_await Attempt();
  }
  _tokenRequestAttempt = 0;
  SignalSender->Send(ResponseFor<AccessTokenResponseSignal>(error));
}

Task<std::optional<ErrorInfo>> AccessTokenHelperProxy::Attempt() {
  const std::int64_t requestTime = Nio::TimeUtils::currentTimeMillis();
  const std::int64_t userId = _webAuthInfo->UserId;
  const auto reply = co_await PostRequest<AccessTokenResponseDto>("accesstokens", Form());
  if (reply.Error) co_return reply.Error;

  const AccessTokenResponseDto answer = reply.Value.value_or(AccessTokenResponseDto());
  if (!answer.Result || IsBlank(answer.AccessToken)) {
    co_return ErrorInfo{.Type = ErrorType::Data, .Message = answer.Error.value_or("The answer holds no access token")};
  }
  if (userId != _webAuthInfo->UserId) co_return ErrorInfo{.Message = "The user changed while the token was fetched"};
  Accept(answer, requestTime);
  co_return std::nullopt;
}

Parameters AccessTokenHelperProxy::Form() const {
  Parameters form{{"environment", "frontend"},
                  {"userId", std::to_string(_webAuthInfo->UserId)},
                  {"password", _webAuthInfo->Password()}};
  if (ForcesRenewCache()) form["RENEWCACHE"] = "1";
  return form;
}

bool AccessTokenHelperProxy::ForcesRenewCache() const {
  return _remoteConfigManager && *_remoteConfigManager->Initialized() == true &&
         _remoteConfigManager->GetValue("accesstoken_force_renewcache")->BooleanValue();
}

void AccessTokenHelperProxy::Accept(const AccessTokenResponseDto& answer, std::int64_t requestTime) {
  EngineLog::Info(fmt::format("Success token = {0} expire in {1}", SecretMask, answer.ExpireIn));
  // The server is taken to have issued it halfway through the round trip.
  const std::int64_t now = Nio::TimeUtils::currentTimeMillis();
  const std::int64_t issued = now - (now - requestTime) / 2;
  const std::int64_t lifetime = std::clamp(answer.ExpireIn, -LongestLifetime, LongestLifetime) * 1000;
  _accessTokenService->SaveAccessToken(answer.AccessToken, issued + lifetime);
  SignalSender->Send(AccessTokenUpdatedSignal{.AccessToken = answer.AccessToken, .ExpireIn = answer.ExpireIn});
}

}  // namespace CV::Framework::HttpClient::Rest
