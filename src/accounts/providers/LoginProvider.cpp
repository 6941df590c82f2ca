/*
 * Tracks the login attempt of a provider and turns its outcome into LogInResult events.
 * BeginAttempt has to run before RequestLogin, because it clears the flag that RequestLogin sets
 * and LoginResponseHandler checks. The attempt numbers come from the access manager that the
 * providers share, so a new attempt in one of them silences a late reply to another.
 */
#include "accounts/providers/LoginProvider.h"

#include <utility>

#include "accounts/login/ConnectionConfig.h"

using CV::Framework::Login::Rest::Domain::LoginCVData;
using CV::Framework::Login::Rest::Response::LoginResponse;

namespace CV::Framework::Login::Login2::Providers {

void LoginProvider::Initialize() {
  SignalSubscriber->Subscribe(this, &LoginProvider::LoginResponseHandler);
  OnInitialize();
}

void LoginProvider::SetActivate(bool active) {
  _active = active;
  if (!active) _awaitsLoginResponse = false;
}

void LoginProvider::BeginAttempt() {
  // If Facebook takes number 4 and Guest then takes 5, a reply that Facebook still awaits compares
  // 4 with 5 and is dropped.
  _accessToken = _accessManager->GetAccess();
  _awaitsLoginResponse = false;
}

std::int32_t LoginProvider::GameId() const { return _connectionConfig->GameId(); }

void LoginProvider::LoginResponseHandler(const LoginResponse& response) {
  if (!_awaitsLoginResponse || !IsLatestAttempt()) return;
  // On the login screen the player may have asked twice. Elsewhere, any further reply is somebody else's.
  _awaitsLoginResponse = _active;
  // For the other methods NewAccount stays false here, even if the reply has IsRegisteredOnRuntime
  // set.
  const bool signsUpOnTheWay =
      _method == Login2::Providers::LoginMethod::Facebook || _method == Login2::Providers::LoginMethod::Apple;
  Report(response.LoginCvData, signsUpOnTheWay && response.LoginCvData && response.LoginCvData->IsRegisteredOnRuntime);
}

void LoginProvider::Report(const std::optional<LoginCVData>& data, bool newAccount) {
  // Without data, Success is false. A success without an ErrorMsg still carries the text "not
  // specified", so ErrorMessage alone does not tell a failure.
  LogInResult.Raise({.Success = data && data->Result,
                     .ErrorMessage = data && data->ErrorMsg ? *data->ErrorMsg : "not specified",
                     .LoginData = data,
                     .LoginMethod = _method,
                     .NewAccount = newAccount});
}

void LoginProvider::ReportFailure(std::string errorMessage) {
  LogInResult.Raise({.ErrorMessage = std::move(errorMessage), .LoginMethod = _method});
}

void LoginProvider::ReportCancellation() { LogInResult.Raise({.Cancelled = true, .LoginMethod = _method}); }

}  // namespace CV::Framework::Login::Login2::Providers
