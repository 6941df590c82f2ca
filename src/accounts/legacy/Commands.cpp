#include "accounts/legacy/Commands.h"

#include "accounts/facebook/FacebookProxy.h"
#include "accounts/messages/LoginMessages.h"
#include "accounts/web/LoginWebSignals.h"
#include "framework/core/persistence/IPersistenceDataService.h"
#include "net/client/IPlatformNetClient.h"
#include "platform/core/ScheduledCall.h"
#include "platform/tasks/Waits.h"

using CV::Framework::Login::PlatformClient::Messages::Notify::LoadedNotify;
using CV::Framework::Login::PlatformClient::Messages::Notify::LoginNotify;
using CV::Framework::Login::PlatformClient::Messages::Notify::LogoutNotify;
using CV::Framework::Login::PlatformClient::Messages::Notify::QueryParamsNotify;
using CV::Framework::Login::PlatformClient::Messages::Sync::LoginFailedSync;
using CV::Framework::Login::PlatformClient::Messages::Sync::LoginOkSync;
using CV::Framework::Login::PlatformClient::Messages::Sync::LogoutSync;
using CV::Framework::Login::PlatformClient::Messages::Sync::QueryLoginSync;
using CV::Framework::Login::Rest::Requests::CreateGuestRequest;
using CV::Framework::Login::Rest::Requests::RegisterGuestUserRequest;
using CV::Framework::Login::Rest::Response::CreateGuestUserResponse;
using CV::Framework::Login::Rest::Response::RegisterGuestUserResponse;

namespace CV::Framework::Login::Manager::Commands {
namespace {

constexpr Seconds LogoutTimeout = 5s;
constexpr int LogoutGameId = 20;

std::string ErrorMessageOf(const HttpClient::HttpResponseSignal& response) {
  return response.ErrorInfo ? response.ErrorInfo->Message.value_or("") : "";
}

}  // namespace

void ConnectToGameServerCommand::OnStart() {
  _client->Connect(Input.ServerUrl, Input.Port);
  _messageSubscriber->Subscribe<QueryLoginSync>(Resources, this, &ConnectToGameServerCommand::OnQueryLogin);
}

void ConnectToGameServerCommand::OnRun() {
  const auto giveUp = [this] {
    Error = "Connection Timeout";
    FinishCommand(false);
  };
  After(Input.Timeout, {Resources, giveUp});
}

void ConnectToGameServerCommand::OnQueryLogin() {
  _messageNotifySender->Send(QueryParamsNotify{.Language = "en", .Platform = "mobile"});
  FinishCommand(true);
}

void LoginToCVServerCommand::OnStart() {
  _messageSubscriber->Subscribe(Resources, this, &LoginToCVServerCommand::OnLoginOk);
  _messageSubscriber->Subscribe<LoginFailedSync>(Resources, [this] { End({.Error = "Login failed"}, false); });
}

void LoginToCVServerCommand::OnRun() {
  if (!Input.LoggedIn) return SignIn();
  Follow(StateMachine->Execute<LogoutFromCVServerCommand>({Input.MessageClientVersion}),
         {this, &LoginToCVServerCommand::SignIn},
         {this, [this](LogoutFromCVServerCommand& logout) { End({.Error = logout.Error}, false); }});
}

void LoginToCVServerCommand::SignIn() {
  After(Input.Timeout, {Resources, [this] { End({.Error = "Can not connect"}, false); }});
  _messageNotifySender->Send(LoginNotify{.User = Input.UserName,
                                         .Password = Input.EncryptedPassword,
                                         .GameId = Input.GameId,
                                         .ClientVersion = Input.MessageClientVersion,
                                         .InGameComPublishInfo = Input.MessageInGamePublishInfo});
}

void LoginToCVServerCommand::OnLoginOk(const LoginOkSync& sync) {
  _messageNotifySender->Send(LoadedNotify());
  End({.UserName = sync.Name, .UserId = sync.UserId, .IsGuest = sync.Guest}, true);
}

void LoginToCVServerCommand::End(LoginToCVServerOutput output, bool success) {
  // The time may run out between a reply and the finishing step.
  Resources.End();
  Output = std::move(output);
  FinishCommand(success);
}

void LogoutFromCVServerCommand::OnStart() {
  _messageSubscriber->Subscribe<LogoutSync>(Resources, [this] { _logoutSuccess = true; });
}

void LogoutFromCVServerCommand::OnRun() { LogOut(); }

Task<> LogoutFromCVServerCommand::LogOut() {
  _messageNotifySender->Send(LogoutNotify{.GameId = LogoutGameId, .ClientVersion = Input.MessageClientVersion});
  if (!co_await WaitUntil([this] { return _logoutSuccess; }, LogoutTimeout)) co_return Fail("LogoutFailed");

  if (_netclient->IsConnected()) _netclient->Disconnect(DisconnectReason::Regular);
  Follow(StateMachine->Execute<ConnectToGameServerCommand>({_netclient->ServerUrl(), _netclient->Port()}),
         {this, [this] { FinishCommand(true); }},
         {this, [this](ConnectToGameServerCommand& connect) { Fail(connect.Error); }});
}

void LogoutFromCVServerCommand::Fail(std::string error) {
  Error = std::move(error);
  FinishCommand(false);
}

void CreateGuestUserWebCommand::OnStart() {
  _signalSubscriber->Subscribe(Resources, this, &CreateGuestUserWebCommand::OnResponse);
}

void CreateGuestUserWebCommand::OnRun() { _signalSender->Send(CreateGuestRequest{.Name = Input}); }

void CreateGuestUserWebCommand::OnResponse(const CreateGuestUserResponse& response) {
  const std::string error = ErrorMessageOf(response);
  const bool success = response.Success && error.empty();
  if (success) {
    CVLog::Log(LoginLogType::LoginGuest, "SignIn Done");
    Output = {"", response.UserName, response.UserId, response.EncryptedPassword, response.AccessToken};
  } else {
    CVLog::LogError(LoginLogType::LoginGuest, "SignIn Error: {0}", error);
    Output = {.Error = error};
  }
  FinishCommand(success);
}

void RegisterGuestUserWebCommand::OnStart() {
  _signalSubscriber->Subscribe(Resources, this, &RegisterGuestUserWebCommand::OnResponse);
}

void RegisterGuestUserWebCommand::OnRun() {
  _signalSender->Send(RegisterGuestUserRequest{
      .Email = Input.Email, .Password = Input.Password, .SubscribedForNewsletter = Input.SubscribedForNewsletter});
}

void RegisterGuestUserWebCommand::OnResponse(const RegisterGuestUserResponse& response) {
  if (response.Success) {
    CVLog::Log(LoginLogType::LoginCV, "WEB Register done");
    Output = {"", Input.AccessToken, response.EncryptedPassword, Input.UserName};
  } else {
    CVLog::LogError(LoginLogType::LoginCV, "Register guest Error: {0}",
                    response.ErrorInfo ? response.ErrorInfo->ToString() : "");
    Output = {.Error = ErrorMessageOf(response)};
  }
  FinishCommand(response.Success);
}

void SaveToPersistenceDataCommand::OnStart() {
  if (Input) {
    _dataService->Save(*Input);
  } else {
    _dataService->Clear<Domain::WebInfo>();
  }
  FinishCommand(true);
}

void RestoreFromPersistenceDataCommand::OnRun() {
  Result = _dataService->TryLoad<Domain::WebInfo>();
  FinishCommand(true);
}

void FBLogoutCommand::OnStart() {
  if (_facebookProxy->Authorized()) _facebookProxy->Logout();
  FinishCommand(true);
}

}  // namespace CV::Framework::Login::Manager::Commands
