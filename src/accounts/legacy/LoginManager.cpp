#include "accounts/legacy/LoginManager.h"

#include "accounts/legacy/States.h"
#include "net/rest/WebAuthInfo.h"
#include "platform/container/Container.h"
#include "platform/text/Strings.h"

using CV::Framework::Login::Manager::Commands::SaveToPersistenceDataCommand;
using CV::Framework::Login::Manager::States::CreateGuestUserState;
using CV::Framework::Login::Manager::States::IdleState;
using CV::Framework::Login::Manager::States::LoginAppleState;
using CV::Framework::Login::Manager::States::LoginCVUserState;
using CV::Framework::Login::Manager::States::LoginFacebookState;
using CV::Framework::Login::Manager::States::LoginStateOutput;
using CV::Framework::Login::Manager::States::LogoutState;
using CV::Framework::Login::Manager::States::RegisterGuestUserState;
using CV::Framework::Login::Manager::States::RequestPasswordState;
using CV::Framework::Login::Manager::States::RestoreLoginState;

namespace CV::Framework::Login::Manager {

void LoginManager::OnInjected() {
  _config = LoginConfig::Load(LoginConfigPath());
  _stateMachine = Make<FSM::StateMachine>(*this, *_diContainer);
  _stateMachine->Changed().Subscribe(
      this, [this] { StateChangedEvent.Raise(_stateMachine->State()->Type() == TypeId::Of<IdleState>()); });
  AddTransitions();
}

template <class TState>
void LoginManager::AddTransition(Callback<void(TState&)> onSuccess, Callback<void(TState&)> onFailure) {
  _transitions.emplace(TypeId::Of<TState>(), FSM::StateTransition::Of(onSuccess, onFailure));
}

template <class... TStates>
void LoginManager::AddLoginTransitions() {
  (AddTransition<TStates>({this, &LoginManager::OnLoginSucceeded}, {this, &LoginManager::OnLoginFailed}), ...);
}

void LoginManager::AddTransitions() {
  AddTransition<InitializeState>({this, &LoginManager::OnInitialized}, {this, &LoginManager::OnInitializationFailed});
  AddTransition<RestoreLoginState>({this, &LoginManager::OnRestored}, {this, &LoginManager::OnLoginFailed});
  AddLoginTransitions<CreateGuestUserState, RegisterGuestUserState, LoginCVUserState, LoginFacebookState,
                      LoginAppleState>();
  AddTransition<RequestPasswordState>({this, [this] { _stateMachine->ApplyState<IdleState>(); }},
                                      {this, [this](RequestPasswordState& state) { Fail(state.Output); }});
  AddTransition<LogoutState>({this, &LoginManager::OnLoggedOut},
                             {this, [this](LogoutState& state) { Fail(state.Error); }});
}

void LoginManager::Initialize() {
  _stateMachine->ApplyState<InitializeState>({Settings(), _config.Server, _config.Port});
}

void LoginManager::Next(FSM::StateCommand& previousState) {
  const auto found = _transitions.find(previousState.Type());
  if (found != _transitions.end()) found->second.Transition(previousState);
}

bool LoginManager::IsLoggedIn() const {
  return _model.LoginResult && IsBlank(_model.LoginResult->Error) && !_model.LoginResult->Username.empty();
}

bool LoginManager::IsCached() const {
  return _model.WebInfo && !_model.WebInfo->Username.empty() && !_model.WebInfo->Password.empty();
}

bool LoginManager::CheckInitialized() const {
  if (!_initialized) CVLog::LogError(LoginLogType::Manager, "Manager not initialized");
  return _initialized;
}

LoginStateInput LoginManager::Settings() const {
  return {Seconds(_config.Timeout), _config.MessageClientVersion, _config.MessageInGamePublishInfo, _config.GameId};
}

void LoginManager::Restore() {
  if (!CheckInitialized()) return;
  if (!IsCached()) return CVLog::LogError(LoginLogType::Manager, "No web info to restore");
  _stateMachine->ApplyState<RestoreLoginState>({Settings(), _model.WebInfo->Username, _model.WebInfo->Password});
}

void LoginManager::CreateGuestUser(std::string userName) {
  if (!CheckInitialized()) return;
  _stateMachine->ApplyState<CreateGuestUserState>({Settings(), std::move(userName), "", IsLoggedIn()});
}

void LoginManager::RegisterCorvaneUser(std::string email, std::string password, bool subscribedForNewsletter) {
  if (!CheckInitialized()) return;
  if (_model.LoginResult && !_model.LoginResult->IsGuest) return ErrorOccurredEvent.Raise("Logged in as not guest");
  const std::string accessToken = _model.WebInfo ? _model.WebInfo->AccessToken : "";
  _stateMachine->ApplyState<RegisterGuestUserState>({Settings(), _model.LoginResult, std::move(email),
                                                     std::move(password), subscribedForNewsletter, accessToken,
                                                     IsLoggedIn()});
}

void LoginManager::LoginCVUser(std::string email, std::string password) {
  if (!CheckInitialized()) return;
  _stateMachine->ApplyState<LoginCVUserState>({Settings(), std::move(email), std::move(password), IsLoggedIn()});
}

void LoginManager::RequestPassword(std::string credentials) {
  if (CheckInitialized()) _stateMachine->ApplyState<RequestPasswordState>({std::move(credentials)});
}

void LoginManager::FBLogin() {
  if (CheckInitialized()) _stateMachine->ApplyState<LoginFacebookState>(Settings());
}

void LoginManager::AppleLogin() {
  if (CheckInitialized()) _stateMachine->ApplyState<LoginAppleState>(Settings());
}

void LoginManager::LogOut() {
  if (CheckInitialized()) _stateMachine->ApplyState<LogoutState>({IsLoggedIn(), _config.MessageClientVersion});
}

void LoginManager::OnInitialized(InitializeState& state) {
  _initialized = true;
  _model = state.Output.Model.value();
  _stateMachine->ApplyState<IdleState>();
}

void LoginManager::OnInitializationFailed(InitializeState& state) {
  _initialized = false;
  ErrorOccurredEvent.Raise(state.Output.Error);
}

void LoginManager::OnRestored(RestoreLoginState& state) {
  state.Output.AccessToken = _model.WebInfo.value().AccessToken;
  OnLoginSucceeded(state);
}

void LoginManager::OnLoginSucceeded(LoginState& state) {
  const LoginStateOutput& user = state.Output;
  _model.WebInfo = Domain::WebInfo{.UserId = user.UserId,
                                   .Username = user.Username,
                                   .Password = user.EncryptedPassword,
                                   .AccessToken = user.AccessToken};
  _webAuthInfo->SetAuthData(user.UserId, user.EncryptedPassword, user.AccessToken);
  _model.LoginResult = Manager::LoginResult{.Username = user.Username, .UserId = user.UserId, .IsGuest = user.IsGuest};
  _stateMachine->Execute<SaveToPersistenceDataCommand>(_model.WebInfo);
  _stateMachine->ApplyState<IdleState>();
}

void LoginManager::OnLoginFailed(LoginState& state) { Fail(state.Output.Error); }

void LoginManager::OnLoggedOut() {
  _model = {};
  _stateMachine->Execute<SaveToPersistenceDataCommand>(std::nullopt);
  _stateMachine->ApplyState<IdleState>();
}

void LoginManager::Fail(std::string error) {
  _model.LoginResult = Manager::LoginResult{.Error = error};
  _stateMachine->ApplyState<IdleState>();
  ErrorOccurredEvent.Raise(error);
}

}  // namespace CV::Framework::Login::Manager
