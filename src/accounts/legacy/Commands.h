#pragma once

// The child commands of the login states. Each does one thing.

#include "accounts/legacy/LoginModel.h"
#include "accounts/legacy/fsm/StateMachine.h"
#include "framework/core/messages/MessageBus.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::Core::PersistenceData {
class IPersistenceDataService;
}
namespace CV::Framework::Facebook {
class IFacebookProxy;
}
namespace CV::Framework::PlatformNetClient {
class IPlatformNetClient;
}
namespace CV::Framework::Login::Rest::Response {
struct CreateGuestUserResponse;
struct RegisterGuestUserResponse;
}  // namespace CV::Framework::Login::Rest::Response
namespace CV::Framework::Login::PlatformClient::Messages::Sync {
struct LoginOkSync;
}  // namespace CV::Framework::Login::PlatformClient::Messages::Sync

namespace CV::Framework::Login::Manager::Commands {

using CV::Framework::Core::PersistenceData::IPersistenceDataService;
using FSM::StateCommand;
using FSM::StateCommandWithInput;

struct ConnectToGameServerInput {
  std::string ServerUrl;
  int Port = 0;
  Seconds Timeout = 10s;
};

/// Succeeds when the server has asked for a login.
class ConnectToGameServerCommand final : public StateCommandWithInput<ConnectToGameServerInput> {
 public:
  std::string Error;

 private:
  void OnStart() override;
  void OnRun() override;
  void OnQueryLogin();

  Inject<PlatformNetClient::IPlatformNetClient> _client;
  Inject<IMessageSubscriber> _messageSubscriber;
  Inject<IMessageNotifySender> _messageNotifySender;
};

struct LoginToCVServerInput : LoginStateInput {
  /// Somebody must be signed out first.
  bool LoggedIn = false;
  std::string UserName;
  std::string EncryptedPassword;
};

struct LoginToCVServerOutput {
  std::string Error;
  std::string UserName;
  std::int64_t UserId = -1;
  bool IsGuest = false;
};

class LoginToCVServerCommand final : public StateCommandWithInput<LoginToCVServerInput> {
 public:
  LoginToCVServerOutput Output;

 private:
  void OnStart() override;
  void OnRun() override;
  void SignIn();
  void OnLoginOk(const PlatformClient::Messages::Sync::LoginOkSync& sync);
  void End(LoginToCVServerOutput output, bool success);

  Inject<IMessageNotifySender> _messageNotifySender;
  Inject<IMessageSubscriber> _messageSubscriber;
};

struct LogoutFromCVServerInput {
  std::string MessageClientVersion;
};

/// Signs out, and connects anew so that somebody else can sign in.
class LogoutFromCVServerCommand final : public StateCommandWithInput<LogoutFromCVServerInput> {
 public:
  std::string Error;

 private:
  void OnStart() override;
  void OnRun() override;
  Task<> LogOut();
  void Fail(std::string error);

  Inject<PlatformNetClient::IPlatformNetClient> _netclient;
  Inject<IMessageSubscriber> _messageSubscriber;
  Inject<IMessageNotifySender> _messageNotifySender;
  bool _logoutSuccess = false;
};

struct CreateGuestUserWebOutput {
  std::string Error;
  std::string UserName;
  std::int64_t UserId = 0;
  std::string EncryptedPassword;
  std::string AccessToken;
};

/// The input is the guest's name; without one the server chooses.
class CreateGuestUserWebCommand final : public StateCommandWithInput<std::string> {
 public:
  CreateGuestUserWebOutput Output;

 private:
  void OnStart() override;
  void OnRun() override;
  void OnResponse(const Rest::Response::CreateGuestUserResponse& response);

  Inject<ISignalSender> _signalSender;
  Inject<ISignalSubscriber> _signalSubscriber;
};

struct RegisterGuestUserWebInput {
  std::int64_t UserId = 0;
  std::string UserName;
  std::string Email;
  std::string Password;
  bool SubscribedForNewsletter = false;
  std::string AccessToken;
};

struct RegisterGuestUserWebOutput {
  std::string Error;
  std::string AccessToken;
  std::string EncryptedPassword;
  std::string UserName;
};

class RegisterGuestUserWebCommand final : public StateCommandWithInput<RegisterGuestUserWebInput> {
 public:
  RegisterGuestUserWebOutput Output;

 private:
  void OnStart() override;
  void OnRun() override;
  void OnResponse(const Rest::Response::RegisterGuestUserResponse& response);

  Inject<ISignalSender> _signalSender;
  Inject<ISignalSubscriber> _signalSubscriber;
};

/// Without a record, it deletes the stored one.
class SaveToPersistenceDataCommand final : public StateCommandWithInput<std::optional<Domain::WebInfo>> {
 private:
  void OnStart() override;

  Inject<IPersistenceDataService> _dataService;
};

/// Succeeds also if nothing is stored.
class RestoreFromPersistenceDataCommand final : public StateCommand {
 public:
  std::optional<Domain::WebInfo> Result;

 private:
  void OnRun() override;

  Inject<IPersistenceDataService> _dataService;
};

class FBLogoutCommand final : public StateCommand {
 private:
  void OnStart() override;

  Inject<Facebook::IFacebookProxy> _facebookProxy;
};

}  // namespace CV::Framework::Login::Manager::Commands
