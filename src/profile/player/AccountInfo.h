/*
 * Splits the account's answers from the work of finding them: one class holds the values for
 * readers, and the service writes to it through the interface. The service listens from Initialize
 * until Dispose, and keeps the user id and retry count of its current request between calls.
 */
#pragma once

#include <optional>

#include "framework/core/signals/SignalBus.h"
#include "platform/container/Inject.h"
#include "platform/reactive/ReactiveProperty.h"
#include "profile/player/IAccountInfo.h"

namespace CV::Framework::SharedModels::Login {
class ISharedLoginModel;
}  // namespace CV::Framework::SharedModels::Login
namespace CV::Framework::HttpClient {
class WebAuthInfo;
}
namespace CV::Framework::Login::Login2 {
class ILoginManager;
}  // namespace CV::Framework::Login::Login2
namespace CV::Framework::Users::Rest::Response {
struct UserInfoResponse;
}

namespace CV::Framework::Profile {

class AccountInfo final : public Object, public IAccountInfo {
 public:
  DESCRIBE_BASES(AccountInfo, IAccountInfo)

  ReactiveProperty<std::optional<bool>>& IsCvAccount() override { return _isCvAccount; }
  // Passes on the login manager's own property, so there is no copy here to keep in step.
  const ReactiveProperty<std::optional<bool>>& IsGuestAccount() const override;

 private:
  Inject<Login::Login2::ILoginManager> _loginManager;
  // Empty until the service has an answer, which readers must tell apart from false.
  ReactiveProperty<std::optional<bool>> _isCvAccount;
};

/// Asks the web API after each login whether the account has an e-mail address.
class AccountInfoService final : public Object, public IInitializable, public IDisposable {
 public:
  void Initialize() override;
  void Dispose() override { _listening.Renew(); }

 private:
  bool IsSignedIn() const;
  void OnLoginStateChanged();
  void RequestUserInfo();
  void OnUserInfoResponse(const Users::Rest::Response::UserInfoResponse& response);

  Inject<IAccountInfo> _accountInfo;
  Inject<Login::Login2::ILoginManager> _loginManager;
  Inject<SharedModels::Login::ISharedLoginModel> _sharedLoginModel;
  Inject<HttpClient::WebAuthInfo> _webAuthInfo;
  Inject<ISignalSender> _signalSender;
  Inject<ISignalSubscriber> _signalSubscriber;
  Scope _listening{this};
  // The user last asked about; replies are compared with it.
  std::int64_t _userId = 0;
  // Failed replies in a row. Back to 0 after a success or when the service gives up.
  int _retries = 0;
};

}  // namespace CV::Framework::Profile
