#include "accounts/legacy/States.h"

#include "accounts/apple/SignInAppleProxy.h"
#include "accounts/facebook/FacebookProxy.h"

using CV::Framework::Login::Manager::Commands::ConnectToGameServerCommand;
using CV::Framework::Login::Manager::Commands::CreateGuestUserWebCommand;
using CV::Framework::Login::Manager::Commands::CreateGuestUserWebOutput;
using CV::Framework::Login::Manager::Commands::FBLogoutCommand;
using CV::Framework::Login::Manager::Commands::LoginToCVServerCommand;
using CV::Framework::Login::Manager::Commands::LoginToCVServerInput;
using CV::Framework::Login::Manager::Commands::LogoutFromCVServerCommand;
using CV::Framework::Login::Manager::Commands::RegisterGuestUserWebCommand;
using CV::Framework::Login::Manager::Commands::RegisterGuestUserWebInput;
using CV::Framework::Login::Manager::Commands::RegisterGuestUserWebOutput;
using CV::Framework::Login::Manager::Commands::RestoreFromPersistenceDataCommand;
using CV::Framework::Login::Rest::Domain::LoginCVData;
using CV::Framework::Login::Rest::Requests::LoginAppleRequest;
using CV::Framework::Login::Rest::Requests::LoginCVUserRequest;
using CV::Framework::Login::Rest::Requests::LoginFBUserRequest;
using CV::Framework::Login::Rest::Response::LoginResponse;

namespace CV::Framework::Login::Manager::States {

void InitializeState::OnRun() {
  Follow(StateMachine->Execute<ConnectToGameServerCommand>({Input.ServerUrl, Input.Port}),
         {this, &InitializeState::OnConnected}, {this, &InitializeState::OnConnectionFailed});
  Follow(StateMachine->Execute<RestoreFromPersistenceDataCommand>(), {this, &InitializeState::OnRestored},
         {this, &InitializeState::OnRestored});
}

void InitializeState::OnConnected() {
  Output.Connected = true;
  if (Output.Model) FinishCommand(true);
}

void InitializeState::OnConnectionFailed(ConnectToGameServerCommand& connect) {
  Output.Error = connect.Error;
  FinishCommand(false);
}

void InitializeState::OnRestored(RestoreFromPersistenceDataCommand& restore) {
  Output.Model = LoginModel{.WebInfo = restore.Result};
  if (Output.Connected) FinishCommand(true);
}

void LoginState::OnStart() { _signalSubscriber->Subscribe(Resources, this, &LoginState::OnLoginResponse); }

void LoginState::OnLoginResponse(const LoginResponse& response) {
  if (response.LoginCvData) return SignIn(*response.LoginCvData);
  Fail(response.ErrorInfo ? response.ErrorInfo->Message.value_or("") : "");
}

void LoginState::SignIn(const LoginCVData& data) {
  _loginCvData = data;
  if (data.ErrorMsg && !data.ErrorMsg->empty()) {
    CVLog::LogError(LoginLogType::LoginGuest, "SignIn Error: {0}", *data.ErrorMsg);
    return Fail(*data.ErrorMsg);
  }
  const LoginToCVServerInput input{Settings(), /*LoggedIn=*/false, data.UserName, data.EncryptedPassword};
  Follow(StateMachine->Execute<LoginToCVServerCommand>(input), {this, &LoginState::OnSignedIn},
         {this, &LoginState::OnSignInFailed});
}

void LoginState::OnSignedIn(LoginToCVServerCommand& login) {
  Output = {.Username = login.Output.UserName,
            .UserId = login.Output.UserId,
            .IsGuest = login.Output.IsGuest,
            .EncryptedPassword = _loginCvData.EncryptedPassword,
            .AccessToken = _loginCvData.AccessToken};
  OnLoginToCVServerResult(login);
  FinishCommand(true);
}

void LoginState::OnSignInFailed(LoginToCVServerCommand& login) {
  OnLoginToCVServerFault(login);
  FinishCommand(false);
}

void LoginState::Fail(std::string error) {
  Output = {.Error = std::move(error)};
  FinishCommand(false);
}

void RestoreLoginState::OnStart() {
  LoginState::OnStart();
  SignIn({.EncryptedPassword = Input.Password, .UserName = Input.UserName});
}

void CreateGuestUserState::OnRun() {
  Follow(StateMachine->Execute<CreateGuestUserWebCommand>(Input.UserName),
         {this, &CreateGuestUserState::OnGuestCreated},
         {this, [this](CreateGuestUserWebCommand& create) { Fail(create.Output.Error); }});
}

void CreateGuestUserState::OnGuestCreated(CreateGuestUserWebCommand& create) {
  const CreateGuestUserWebOutput& guest = create.Output;
  SignIn({.AccessToken = guest.AccessToken, .EncryptedPassword = guest.EncryptedPassword, .UserName = guest.UserName});
}

void LoginCVUserState::OnStart() {
  LoginState::OnStart();
  SignalSender->Send(LoginCVUserRequest{.Login = Input.UserName, .Password = Input.Password});
}

void RegisterGuestUserState::OnRun() {
  if (Input.LoginResult && Input.LoginResult->Error.empty()) {
    return Register(Input.LoginResult->UserId, Input.LoginResult->Username, Input.AccessToken);
  }
  Follow(StateMachine->Execute<CreateGuestUserWebCommand>(""), {this, &RegisterGuestUserState::OnGuestCreated},
         {this, [this](CreateGuestUserWebCommand& create) { Fail(create.Output.Error); }});
}

void RegisterGuestUserState::OnGuestCreated(CreateGuestUserWebCommand& create) {
  Register(create.Output.UserId, create.Output.UserName, create.Output.AccessToken);
}

void RegisterGuestUserState::Register(std::int64_t userId, std::string userName, std::string accessToken) {
  const RegisterGuestUserWebInput input{.UserId = userId,
                                        .UserName = std::move(userName),
                                        .Email = Input.Email,
                                        .Password = Input.Password,
                                        .SubscribedForNewsletter = Input.SubscribedForNewsletter,
                                        .AccessToken = std::move(accessToken)};
  Follow(StateMachine->Execute<RegisterGuestUserWebCommand>(input), {this, &RegisterGuestUserState::OnRegistered},
         {this, [this](RegisterGuestUserWebCommand& registration) { Fail(registration.Output.Error); }});
}

void RegisterGuestUserState::OnRegistered(RegisterGuestUserWebCommand& registration) {
  const RegisterGuestUserWebOutput& user = registration.Output;
  SignIn({.AccessToken = user.AccessToken, .EncryptedPassword = user.EncryptedPassword, .UserName = user.UserName});
}

void LoginFacebookState::OnStart() {
  LoginState::OnStart();
  Authorize();
}

Task<> LoginFacebookState::Authorize() {
  const Facebook::Domain::FacebookLoginResult result = co_await _facebookProxy->Authorize(/*debug=*/false);
  if (!result.Error.empty()) {
    CVLog::LogError(LoginLogType::LoginFB, "Error: {0}", result.Error);
    co_return Fail(result.Error);
  }
  if (result.Cancelled || !result.AccessToken) {
    CVLog::LogError(LoginLogType::LoginFB, "Login canceled");
    Canceled = true;
    co_return Fail(result.Error);
  }

  _token = result.AccessToken->TokenString;
  LoginFBUserRequest request{
      .ProviderAccessToken = _token, .UserId = result.AccessToken->UserId, .FacebookAppId = result.AccessToken->AppId};
  request.GameId = Input.GameId;
  SignalSender->Send(request);
}

void LoginAppleState::OnStart() {
  LoginState::OnStart();
  Authorize();
}

Task<> LoginAppleState::Authorize() {
  const SignInApple::SignInAppleResult result = co_await _appleProxy->Authorize();
  if (const auto* failure = std::get_if<SignInApple::Domain::FailedSignInAppleResult>(&result)) {
    CVLog::LogError(LoginLogType::LoginApple, "Error: {0}", failure->Error);
    co_return Fail(failure->Error);
  }

  LoginAppleRequest request{.AuthorizationCode =
                                std::get<SignInApple::Domain::SuccessSignInAppleResult>(result).IdAccessToken};
  request.GameId = Input.GameId;
  SignalSender->Send(request);
}

void RequestPasswordState::OnRun() {
  Output = "Not implemented yet";
  FinishCommand(false);
}

void LogoutState::OnRun() {
  if (!Input.IsLoggedIn) {
    Error = "User isn't logged in";
    return FinishCommand(true);
  }
  if (_facebookProxy->Authorized()) StateMachine->Execute<FBLogoutCommand>();
  Follow(StateMachine->Execute<LogoutFromCVServerCommand>({Input.MessageClientVersion}),
         {this, [this] { FinishCommand(true); }}, {this, &LogoutState::OnLogoutFailed});
}

void LogoutState::OnLogoutFailed(LogoutFromCVServerCommand& logout) {
  Error = logout.Error;
  FinishCommand(false);
}

}  // namespace CV::Framework::Login::Manager::States
