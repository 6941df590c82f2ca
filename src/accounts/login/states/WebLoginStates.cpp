/*
 * Takes the player from start-up to a web sign-in: it clears a leftover Facebook session,
 * refreshes the remote config, and then uses the stored record or waits for a login provider. A
 * stored record is checked with the web API, while newly entered credentials are saved first; both
 * ways end in the GetRoomData trigger. The record in LoginModel and the cached flag of
 * LoginManager link these states, and the stored record is used only when both are present.
 */
#include "accounts/login/states/WebLoginStates.h"

#include "accounts/facebook/FacebookProxy.h"
#include "accounts/login/LoginFunnelSignals.h"
#include "accounts/login/LoginLogType.h"
#include "accounts/login/LoginManager.h"
#include "accounts/providers/LoginProvider.h"
#include "accounts/providers/StoredCredentials.h"
#include "framework/config/remoteconfig/IRemoteConfigManager.h"
#include "framework/core/persistence/IPersistenceDataService.h"
#include "framework/core/shared/UserSignals.h"
#include "net/rest/WebAuthInfo.h"

using CV::Framework::Login::Rest::Requests::LoginCVUserRequest;
using CV::Framework::Login::Rest::Response::LoginResponse;
using CV::Framework::Login2::Events::CheckForStoredLoginCredentialsStateEntryEventSignal;
using CV::Framework::Login2::Events::InitializationStateEntryEventSignal;
using CV::Framework::Login2::Events::WaitForSignInWebStateEventSignalEntry;

namespace CV::Framework::Login::Login2 {
namespace {

// Applies to each step separately, so the three steps of a full refresh can take up to 30 s
// together.
constexpr Seconds RemoteConfigTimeout = 10s;

// Only these two codes count as a rejected login. Any other error, or none, gives false, and the
// stored record is then kept.
bool IsWrongLoginData(const std::optional<HttpClient::Rest::ErrorInfo>& error) {
  return error && (error->Code == 3103 || error->Code == 3140);
}

}  // namespace

Task<> InitializationStateBehavior::Run() {
  SignalSender->SendEmpty<InitializationStateEntryEventSignal>();
  try {
    // Without a stored record, a Facebook session from an earlier run has no player to belong to,
    // so it is ended.
    if (!_signInDataProvider->TryLoad()) co_await LogOutOfFacebook();
  } catch (const std::exception& error) {
    EngineLog::Error(error.what());
  }
  // Stands after the catch block, so a failed load or logout is logged but does not stop the
  // start-up.
  Fire(LoginTrigger::FetchRemoteConfig);
}

Task<> InitializationStateBehavior::LogOutOfFacebook() {
  // Initialize is awaited only if it has not been done yet, and if it fails the logout is skipped.
  if (_facebookProxy->IsInitialized() || co_await _facebookProxy->Initialize()) _facebookProxy->Logout();
}

Task<> FetchRemoteConfigStateBehavior::Run() {
  CVLog::Log(LoginLogType::State, LogLevel::Info, "Fetch remote config");
  if (_remoteConfigManager) {
    // What an earlier run has fetched takes effect even if the service cannot be reached now.
    co_await Succeeds(_remoteConfigManager->ActivateAsync().Untyped());
    // The second activation is worthwhile only if the fetch brought something, so it depends on
    // the fetch's success.
    if (co_await Succeeds(_remoteConfigManager->FetchAsync().Untyped()))
      co_await Succeeds(_remoteConfigManager->ActivateAsync().Untyped());
  } else {
    CVLog::Log(LoginLogType::State, LogLevel::Info, "Remote Config is not configured, skip");
  }
  Fire(LoginTrigger::LoginWeb);
}

// Turns an exception or a timeout into false, so that Run always gets as far as its trigger.
Task<bool> FetchRemoteConfigStateBehavior::Succeeds(Task<> step) {
  try {
    co_await TimeoutAfter(std::move(step), RemoteConfigTimeout);
    co_return true;
  } catch (const std::exception& error) {
    CVLog::LogError(LoginLogType::State, error.what());
    co_return false;
  }
}

void CheckForStoredLoginCredentialsStateBehavior::OnEntry() {
  SignalSender->SendEmpty<CheckForStoredLoginCredentialsStateEntryEventSignal>();
  const auto record = _signInDataProvider->TryLoad();
  LoginModel->WebInfo = record;
  // A record alone is not enough: the cached flag is cleared after rejected credentials, and the
  // player then has to sign in again.
  if (!record || !_loginManager->IsCached()) {
    CVLog::Log(LoginLogType::LoginCV, "No stored credentials found");
    return Fire(LoginTrigger::WaitForLoginCredentials);
  }

  CVLog::Log(LoginLogType::LoginCV, "Using stored credentials for user {0}", record->Username);
  // Set before the trigger, so that the web requests of later states find the authorisation in
  // place.
  _webAuthInfo->SetAuthData(record->UserId, record->Password);
  SignalSender->Send(UserIdentifiedSignal{.UserId = record->UserId, .Username = record->Username});
  Fire(LoginTrigger::LoginWeb);
}

void LoginWebStateBehavior::OnEntry() {
  SignalSubscriber->Subscribe(WhileCurrent, this, &LoginWebStateBehavior::OnLoginResponse);
  // Throws if there is no record, so this state may be entered only after WebInfo has been filled.
  const Domain::WebInfo& record = LoginModel->WebInfo.value();
  SignalSender->Send(LoginCVUserRequest{.Login = record.Username, .Password = record.Password});
}

// Only a definite rejection deletes the stored record and starts over. A response that fails for
// another reason, such as an unreachable server, keeps it for the next attempt.
void LoginWebStateBehavior::OnLoginResponse(const LoginResponse& response) {
  if (response.LoginCvData && response.LoginCvData->Result) {
    Fire(LoginTrigger::GetRoomData);
  } else if (IsWrongLoginData(response.ErrorInfo)) {
    CVLog::LogError(LoginLogType::State, "Incorrect login information. Signing out...");
    _signInDataProvider->ClearData();
    Fire(LoginTrigger::Initialize);
  } else {
    FailWith(Domain::WebLoginFailedReason::LoginFailedWebIsUnreachable, LoginTrigger::ConnectToGameServerFailed);
  }
}

void WaitForSignInStateBehavior::OnEntry() {
  SignalSender->SendEmpty<WaitForSignInWebStateEventSignalEntry>();
  ActivateProviders(true);
}

// Takes the flag as a parameter so that the same loop can switch the providers on or off.
void WaitForSignInStateBehavior::ActivateProviders(bool active) {
  for (const auto& provider : _loginProviders.Get()) provider->SetActivate(active);
}

void SaveLoginCredentialsStateBehavior::OnEntry() {
  // Saved before the flag is set, so the flag does not announce a record that failed to be stored.
  _dataService->Save(LoginModel->TakeCredentials(*_webAuthInfo));
  _loginManager->SetIsCached(true);
  Fire(LoginTrigger::GetRoomData);
}

}  // namespace CV::Framework::Login::Login2
