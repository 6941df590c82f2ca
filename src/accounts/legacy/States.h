#pragma once

// The steps of the login manager: one state for each of its operations.

#include "accounts/legacy/Commands.h"
#include "accounts/web/LoginWebSignals.h"

namespace CV::Framework::SignInApple {
class ISignInAppleProxy;
}

namespace CV::Framework::Login::Manager::States {

using Commands::CreateGuestUserWebCommand;
using Commands::LoginToCVServerCommand;
using FSM::StateCommand;
using FSM::StateCommandWithInput;
using Rest::Domain::LoginCVData;

struct InitializeInput : LoginStateInput {
  std::string ServerUrl;
  int Port = 0;
};

struct InitializeOutput {
  std::string Error;
  bool Connected = false;
  std::optional<LoginModel> Model;
};

/// Connects, and meanwhile reads the stored sign-in.
class InitializeState final : public StateCommandWithInput<InitializeInput> {
 public:
  InitializeOutput Output;

 private:
  void OnRun() override;
  void OnConnected();
  void OnConnectionFailed(Commands::ConnectToGameServerCommand& connect);
  void OnRestored(Commands::RestoreFromPersistenceDataCommand& restore);
};

class IdleState final : public StateCommand {};

struct LoginStateOutput {
  std::string Username;
  std::int64_t UserId = 0;
  bool IsGuest = false;
  std::string EncryptedPassword;
  std::string AccessToken;
  std::string Error;
};

/// The base of the states that sign in. Each gets its credentials in its own way; those of a LoginResponse are taken
/// by all of them.
class LoginState : public StateCommand {
 public:
  LoginStateOutput Output;

 protected:
  void OnStart() override;
  virtual const LoginStateInput& Settings() const = 0;
  virtual void OnLoginToCVServerResult(LoginToCVServerCommand&) {}
  virtual void OnLoginToCVServerFault(LoginToCVServerCommand&) {}

  /// At the game server.
  void SignIn(const LoginCVData& data);
  void Fail(std::string error);

  Inject<ISignalSender> SignalSender;

 private:
  void OnLoginResponse(const Rest::Response::LoginResponse& response);
  void OnSignedIn(LoginToCVServerCommand& login);
  void OnSignInFailed(LoginToCVServerCommand& login);

  Inject<ISignalSubscriber> _signalSubscriber;
  LoginCVData _loginCvData;
};

template <std::derived_from<LoginStateInput> TInput>
class LoginStateWithInput : public LoginState {
 public:
  using InputType = TInput;

  void SetInput(TInput input) { Input = std::move(input); }

 protected:
  const LoginStateInput& Settings() const final { return Input; }

  TInput Input;
};

struct LoginCVUserInput : LoginStateInput {
  std::string UserName;
  std::string Password;
  bool LoggedIn = false;
};

/// The input's password is the stored, encrypted one.
class RestoreLoginState final : public LoginStateWithInput<LoginCVUserInput> {
  void OnStart() override;
};

class CreateGuestUserState final : public LoginStateWithInput<LoginCVUserInput> {
  void OnRun() override;
  void OnGuestCreated(CreateGuestUserWebCommand& create);
};

class LoginCVUserState final : public LoginStateWithInput<LoginCVUserInput> {
  void OnStart() override;
};

struct RegisterGuestUserInput : LoginStateInput {
  std::optional<Manager::LoginResult> LoginResult;
  std::string Email;
  std::string Password;
  bool SubscribedForNewsletter = false;
  std::string AccessToken;
  bool IsLoggedIn = false;
};

/// Makes a full account of the guest who is signed in, or else of a new one.
class RegisterGuestUserState final : public LoginStateWithInput<RegisterGuestUserInput> {
  void OnRun() override;
  void OnGuestCreated(CreateGuestUserWebCommand& create);
  void Register(std::int64_t userId, std::string userName, std::string accessToken);
  void OnRegistered(Commands::RegisterGuestUserWebCommand& registration);
};

class LoginFacebookState final : public LoginStateWithInput<LoginStateInput> {
 public:
  bool Canceled = false;
  /// Once the player is signed in.
  std::string FBAccessToken;

 private:
  void OnStart() override;
  Task<> Authorize();
  void OnLoginToCVServerResult(LoginToCVServerCommand&) override { FBAccessToken = _token; }
  void OnLoginToCVServerFault(LoginToCVServerCommand& login) override { Output.Error = login.Output.Error; }

  Inject<Facebook::IFacebookProxy> _facebookProxy;
  std::string _token;
};

class LoginAppleState final : public LoginStateWithInput<LoginStateInput> {
  void OnStart() override;
  Task<> Authorize();

  Inject<SignInApple::ISignInAppleProxy> _appleProxy;
};

struct RequestPasswordInput {
  std::string Credentials;
};

/// This generation of the login cannot recover a password, so the state always fails.
class RequestPasswordState final : public StateCommandWithInput<RequestPasswordInput> {
 public:
  std::string Output;

 private:
  void OnRun() override;
};

struct LogoutInput {
  bool IsLoggedIn = false;
  std::string MessageClientVersion;
};

class LogoutState final : public StateCommandWithInput<LogoutInput> {
 public:
  std::string Error;

 private:
  void OnRun() override;
  void OnLogoutFailed(Commands::LogoutFromCVServerCommand& logout);

  Inject<Facebook::IFacebookProxy> _facebookProxy;
};

}  // namespace CV::Framework::Login::Manager::States
