#pragma once

#include <optional>
#include <string>

#include "accounts/login/LoginMethod.h"
#include "accounts/web/LoginWebSignals.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Inject.h"
#include "platform/container/Lifecycle.h"
#include "platform/core/Event.h"

namespace CV::Framework::Login::Login2 {
class IConnectionConfig;
}  // namespace CV::Framework::Login::Login2

namespace CV::Framework::Login::Login2::Providers {

using Rest::Domain::LoginCVData;

/// How an attempt to sign in has ended.
struct LogInResult {
  bool Success = false;
  /// The player has closed the platform's dialog, which is no error.
  bool Cancelled = false;
  std::string ErrorMessage;
  std::optional<LoginCVData> LoginData;
  Login::Login2::Providers::LoginMethod LoginMethod = Login::Login2::Providers::LoginMethod::Undefined;
  bool NewAccount = false;
};

/// Counts the attempts of all providers, so that only the latest one reports.
class LoginProxyAccessManager final {
 public:
  int GetAccess() { return ++_accessToken; }
  int AccessToken() const { return _accessToken; }

 private:
  int _accessToken = 0;
};

class ILoginProvider {
 public:
  virtual ~ILoginProvider() = default;
  /// Providers are active while the login flow waits for the player.
  virtual void SetActivate(bool active) = 0;

  Event<Login::Login2::Providers::LogInResult> LogInResult;
};

template <class Credentials>
class ISignInProvider {
 public:
  virtual ~ISignInProvider() = default;
  virtual void SignIn(Credentials credentials) = 0;
};

template <class RegInfo>
class ISignUpProvider {
 public:
  virtual ~ISignUpProvider() = default;
  virtual void SignUp(RegInfo regInfo) = 0;
};

/// The base of the login methods. Each turns the player's wish into a request to the LoginProxy, and reports one
/// result for it, unless another attempt has begun meanwhile.
class LoginProvider : public Object, public ILoginProvider, public IInitializable {
 public:
  DESCRIBE_BASES(LoginProvider, ILoginProvider)

  void Initialize() final;
  void SetActivate(bool active) final;

 protected:
  explicit LoginProvider(Login2::Providers::LoginMethod method) : _method(method) {}

  virtual void OnInitialize() {}
  void BeginAttempt();
  bool IsLatestAttempt() const { return _accessToken == _accessManager->AccessToken(); }

  /// The reply is reported also while the provider is not active, as when Facebook is linked to an account.
  template <class Request>
  void RequestLogin(Request request) {
    request.GameId = GameId();
    _awaitsLoginResponse = true;
    SignalSender->Send(request);
  }

  void Report(const std::optional<LoginCVData>& data, bool newAccount);
  void ReportFailure(std::string errorMessage);
  void ReportCancellation();

  Inject<ISignalSender> SignalSender;
  Inject<ISignalSubscriber> SignalSubscriber;

 private:
  std::int32_t GameId() const;
  void LoginResponseHandler(const Rest::Response::LoginResponse& response);

  Inject<LoginProxyAccessManager> _accessManager;
  Inject<IConnectionConfig> _connectionConfig;
  Login2::Providers::LoginMethod _method;
  std::optional<int> _accessToken;
  bool _active = false;
  bool _awaitsLoginResponse = false;
};

}  // namespace CV::Framework::Login::Login2::Providers
