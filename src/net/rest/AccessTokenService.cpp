#include "net/rest/AccessTokenService.h"

#include "framework/core/logging/CVLog.h"
#include "framework/core/persistence/IPersistenceDataService.h"
#include "framework/core/signals/SignalBus.h"
#include "net/codec/TimeUtils.h"
#include "net/rest/LogType.h"
#include "platform/tasks/Waits.h"

namespace CV::Framework::HttpClient::Rest::Services {

void AccessTokenService::Initialize() {
  _accessTokenData = _persistenceDataService->TryLoad<Data::AccessTokenData>();
  if (_accessTokenData) _webAuthInfo->SetAccessToken(_accessTokenData->AccessToken);
  _signalSubscriber->Subscribe(_listening, this, &AccessTokenService::OnUserDataUpdated);
  _signalSubscriber->Subscribe(_listening, this, &AccessTokenService::OnAccessTokenResponse);
}

void AccessTokenService::SaveAccessToken(const std::string& token, std::int64_t expirationDate) {
  if (!_accessTokenData) _accessTokenData = {.UserId = _webAuthInfo->UserId};
  _accessTokenData->AccessToken = token;
  _accessTokenData->ExpirationDate = expirationDate;
  _persistenceDataService->Save(*_accessTokenData);
  _webAuthInfo->SetAccessToken(token);
}

bool AccessTokenService::TryLoadAccessToken() {
  if (!_accessTokenData || _accessTokenData->UserId != _webAuthInfo->UserId) return false;
  if (_accessTokenData->AccessToken.empty() || _accessTokenData->ExpirationDate < Nio::TimeUtils::currentTimeMillis())
    return false;
  _webAuthInfo->SetAccessToken(_accessTokenData->AccessToken);
  return true;
}

Task<bool> AccessTokenService::RequestAccessToken(bool force) {
  if (!_waitingAccessToken) {
    if (!force && TryLoadAccessToken()) co_return true;
    _waitingAccessToken = true;
    _signalSender->SendEmpty<AccessTokenRequestSignal>();
  }
  co_await WaitWhile([this] { return _waitingAccessToken; });
  co_return _success;
}

void AccessTokenService::OnUserDataUpdated(const UserDataUpdatedSignal& signal) {
  if (!_accessTokenData) _accessTokenData.emplace();
  if (_accessTokenData->UserId == signal.UserId) return;
  _accessTokenData->Clear();
  _persistenceDataService->Save(*_accessTokenData);
  _accessTokenData->UserId = signal.UserId;
}

void AccessTokenService::OnAccessTokenResponse(const AccessTokenResponseSignal& signal) {
  _waitingAccessToken = false;
  _success = signal.Success;
  if (signal.ErrorInfo)
    CVLog::Log(LogType::RestRequests, "Error while get access token: {0}", signal.ErrorInfo->ToString());
}

}  // namespace CV::Framework::HttpClient::Rest::Services
