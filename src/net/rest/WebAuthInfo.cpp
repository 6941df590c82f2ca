#include "net/rest/WebAuthInfo.h"

#include "framework/core/signals/SignalBus.h"
#include "net/rest/EncryptedPasswordUpdatedSignal.h"
#include "net/rest/HttpSignals.h"

using CV::Framework::Users::SigningUpWithEmail::EncryptedPasswordUpdatedSignal;

namespace CV::Framework::HttpClient {

void WebAuthInfo::SetAccessToken(std::string_view accessToken) {
  _accessToken = accessToken.empty() ? AccessTokenPlaceHolder : accessToken;
}

void WebAuthInfo::SetPassword(std::optional<std::string> password) {
  _password = std::move(password);
  Announce();
}

void WebAuthInfo::SetAuthData(std::int64_t userId, std::optional<std::string> password,
                              const std::optional<std::string>& accessToken) {
  UserId = userId;
  if (accessToken) SetAccessToken(*accessToken);
  if (password) _password = std::move(password);
  Announce();
}

void WebAuthInfo::Announce() { _signalSender->Send(UserDataUpdatedSignal{.UserId = UserId, .Password = _password}); }

void EncryptedPasswordUpdateHandler::Initialize() {
  _signalSubscriber->Subscribe(_listening, [this](const EncryptedPasswordUpdatedSignal& signal) {
    _webAuthInfo->SetAuthData(signal.UserId, signal.EncryptedPassword);
  });
}

}  // namespace CV::Framework::HttpClient
