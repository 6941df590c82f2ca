/*
 * Turns the player's choices into provider calls, and the providers' results into triggers for the
 * login state machine. A choice such as LoginCvUser is announced and handed over; its outcome
 * comes back through OnLogInResult, which updates the web credentials and calls SignIn to fill
 * LoginModel and fire SaveLoginCredentials. Registering a guest differs: its result goes to
 * RegisterGuestResultHandler, which saves the new credentials without moving the state machine.
 * Initialize has to run before the other methods, because it configures the states and subscribes
 * to the providers.
 */
#include "accounts/login/LoginManager.h"

#include "accounts/login/LoginFlowSignals.h"
#include "accounts/login/LoginFunnelSignals.h"
#include "accounts/login/LoginLogType.h"
#include "accounts/login/LoginModel.h"
#include "accounts/providers/AppleLoginProvider.h"
#include "accounts/providers/CvLoginProvider.h"
#include "accounts/providers/FbLoginProvider.h"
#include "accounts/providers/GuestLoginProvider.h"
#include "accounts/providers/StoredCredentials.h"
#include "framework/core/persistence/IPersistenceDataService.h"
#include "framework/core/shared/UserSignals.h"
#include "net/client/IPlatformNetClient.h"
#include "net/rest/WebAuthInfo.h"

using CV::Framework::Login::Login2::Providers::GuestRegistration;
using CV::Framework::Login::Login2::Providers::LogInResult;
using CV::Framework::Login::Login2::Signals::AccountCreatedSignal;
using CV::Framework::Login::Rest::Domain::LoginCVData;
using CV::Framework::Login::Rest::Requests::PasswordResetRequest;
using CV::Framework::Login::Rest::Requests::UsernameRecoveryRequest;
using CV::Framework::Login2::Events::LoginBeginEventSignal;
using CV::Framework::Login2::Events::SignedInWebEventSignal;
using CV::Framework::SharedModels::Login::LoginState;

namespace CV::Framework::Login::Login2 {

void LoginManager::Initialize() {
  // Subscribed before anything can fire, so that SharedLoginModel follows the flow from its first
  // transition. The machine stays in Entry until Connect is called.
  _stateMachine->Transitioned.Subscribe(this, &LoginManager::OnTransitioned);
  // The guard reads _fbConnect whenever it is asked, so one configuration serves both a normal
  // sign-in and a Facebook link.
  ConfigureLoginStates(*_stateMachine, *_behaviorFactory, {this, [this] { return _fbConnect; }});

  _guestLoginProvider->LogInResult.Subscribe(this, &LoginManager::OnLogInResult);
  _cvLoginProvider->LogInResult.Subscribe(this, &LoginManager::OnLogInResult);
  _cvLoginProvider->RegisterGuestResult.Subscribe(this, &LoginManager::RegisterGuestResultHandler);
  _fbLoginProvider->LogInResult.Subscribe(this, &LoginManager::OnLogInResult);
  _appleLoginProvider->LogInResult.Subscribe(this, &LoginManager::OnLogInResult);
  _signalSubscriber->Subscribe(this, &LoginManager::OnUserRenamed);

  const auto stored = _signInDataProvider->TryLoad();
  // A stored name without a password, or a password without a name, does not count as a cached
  // sign-in.
  _isCached = stored && !stored->Username.empty() && !stored->Password.empty();
}

void LoginManager::OnTransitioned(const LoginStateMachine::Transition& transition) {
  CVLog::Log(LoginLogType::StateTransition, "OnTransitioned: {0} -> {1} via {2}()", transition.Source,
             transition.Destination, transition.Trigger);
  _sharedLoginModel->SetState(transition.Destination);
}

std::optional<std::string> LoginManager::Username() const {
  if (!_loginModel->WebInfo) return std::nullopt;
  return _loginModel->WebInfo->Username;
}

void LoginManager::Connect() {
  const LoginState state = _stateMachine->State();
  if (state == LoginState::ConnectToGameServerFailed || state == LoginState::FacebookConnectedIdle) {
    Reconnect();
  } else if (state == LoginState::Entry) {
    // LoginWeb permits the trigger too, but only to start over after bad credentials.
    _stateMachine->Fire(LoginTrigger::Initialize);
  }
}

void LoginManager::Reconnect() {
  // Cleared before the trigger, because entering WebLogin with the flag still set would not look
  // for a stored sign-in, and the flow would stop there.
  _fbConnect = false;
  _stateMachine->Fire(LoginTrigger::Reconnect);
}

void LoginManager::Disconnect() { _netClient->Disconnect(DisconnectReason::Regular); }

void LoginManager::SignIn(const LoginCVData& data) {
  // Checked before anything changes, so that a refused call sends no signal and leaves the record
  // as it was. The configuration permits this trigger in WaitForSignInWeb and
  // SignedInGameServerIdle.
  if (!_stateMachine->CanFire(LoginTrigger::SaveLoginCredentials))
    throw InvalidTriggerError(fmt::format("Nobody can sign in in the state {}", _stateMachine->State()));

  _signalSender->SendEmpty<SignedInWebEventSignal>();
  _loginModel->WebInfo = data.ToWebInfo();
  _webAuthInfo->SetAuthData(data.UserId, data.EncryptedPassword, data.AccessToken);
  _signalSender->Send(UserIdentifiedSignal{.UserId = data.UserId, .Username = data.UserName});
  // Fired last, so that the record and the web credentials are in place when the next state
  // begins.
  _stateMachine->Fire(LoginTrigger::SaveLoginCredentials);
}

void LoginManager::SignOut() {
  _fbConnect = false;
  _stateMachine->Fire(LoginTrigger::SignOutGameServer);
}

void LoginManager::AnnounceLoginBegin(Login2::Providers::LoginMethod method) {
  _signalSender->Send(LoginBeginEventSignal{.LoginMethod = method});
}

void LoginManager::CreateGuestUser(std::string name) {
  AnnounceLoginBegin(Login2::Providers::LoginMethod::Guest);
  _guestLoginProvider->SignUp({std::move(name)});
}

void LoginManager::RegisterCorvaneUser(std::string username, std::string email, std::string password,
                                       bool subscribedForNewsletter) {
  AnnounceLoginBegin(Login2::Providers::LoginMethod::Corvane);
  _cvLoginProvider->SignUp({std::move(username), std::move(email), std::move(password), subscribedForNewsletter});
}

void LoginManager::RegisterGuest(std::string email, std::string password, bool subscribedForNewsletter) {
  AnnounceLoginBegin(Login2::Providers::LoginMethod::Guest);
  _cvLoginProvider->RegisterGuest(std::move(email), std::move(password), subscribedForNewsletter);
}

void LoginManager::LoginCvUser(std::string email, std::string password) {
  AnnounceLoginBegin(Login2::Providers::LoginMethod::Corvane);
  _cvLoginProvider->SignIn({std::move(email), std::move(password)});
}

void LoginManager::FbLogin() {
  // A player who is already signed in is linking an account. The flag outlives this call: when the
  // result arrives, it steers SaveLoginCredentials to FacebookConnectedIdle.
  if (_stateMachine->State() == LoginState::SignedInGameServerIdle) _fbConnect = true;
  if (_fbConnect) AnnounceLoginBegin(Login2::Providers::LoginMethod::Facebook);
  _fbLoginProvider->SignIn({});
}

void LoginManager::AppleLogin() {
  AnnounceLoginBegin(Login2::Providers::LoginMethod::Apple);
  _appleLoginProvider->SignIn({});
}

void LoginManager::ResetPassword(std::string username) {
  _signalSender->Send(PasswordResetRequest{.Username = std::move(username)});
}

void LoginManager::RecoverUsername(std::string email) {
  _signalSender->Send(UsernameRecoveryRequest{.Email = std::move(email)});
}

void LoginManager::OnLogInResult(const LogInResult& result) {
  if (!result.Success) return OnLogInFailed(result);
  // The state may have changed while the provider was working, for instance to
  // ConnectToGameServerFailed. The result is then dropped with a warning, where SignIn would
  // throw.
  if (!_stateMachine->CanFire(LoginTrigger::SaveLoginCredentials)) {
    _fbConnect = false;
    CVLog::LogWarning(LoginLogType::Manager, "A sign-in came too late, in the state {0}", _stateMachine->State());
    return;
  }

  // A successful result must carry LoginData, since it is read without a check.
  const LoginCVData& data = *result.LoginData;
  _isGuest = result.LoginMethod == Login2::Providers::LoginMethod::Guest;
  if (result.LoginMethod != Login2::Providers::LoginMethod::Guest) Providers::GuestCredentials::DeleteIfOf(data.UserId);
  // Set ahead of AccountCreatedSignal, so that its receivers find the new credentials; SignIn sets
  // them again for callers that come to it directly.
  _webAuthInfo->SetAuthData(data.UserId, data.EncryptedPassword, data.AccessToken);
  if (result.NewAccount) {
    _signalSender->Send(AccountCreatedSignal{
        .RegistrationMethod = result.LoginMethod, .UserId = data.UserId, .Username = data.UserName});
  }
  SignIn(data);
}

void LoginManager::OnLogInFailed(const LogInResult& result) {
  // Comes before the test for a cancel, so that an abandoned link does not affect the next
  // sign-in.
  if (result.LoginMethod == Login2::Providers::LoginMethod::Facebook) _fbConnect = false;
  if (result.Cancelled) return;
  CVLog::LogError(LoginLogType::General, result.ErrorMessage);
  ShowError(result.ErrorMessage);
}

void LoginManager::RegisterGuestResultHandler(const GuestRegistration& result) {
  if (result.Success) {
    Providers::GuestCredentials::Delete();
    // The new password has to be in place before TakeCredentials copies it into the record that is
    // saved.
    _webAuthInfo->SetPassword(result.EncryptedPassword);
    _dataService->Save(_loginModel->TakeCredentials(*_webAuthInfo));
    _isGuest = false;
  }
  // Raised for success and failure alike, and after _isGuest has changed, so that listeners read
  // the new value.
  RegisterGuestResultEvent.Raise(result.Success, result.ErrorInfo);
}

void LoginManager::OnUserRenamed(const UserRenamedSignal& signal) {
  // A fast reconnect signs in with this name.
  auto& record = _loginModel->WebInfo;
  if (record && record->UserId == signal.UserId) record->Username = signal.NewUserName;
}

}  // namespace CV::Framework::Login::Login2
