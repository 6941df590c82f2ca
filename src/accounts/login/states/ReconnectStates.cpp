/*
 * Decides what follows a lost connection: a fast return to the game server, or a report of the
 * failure. The fast way leads from the disconnected state through the waiting one to
 * FastReconnectStateBehavior, which hands over to the ordinary connecting state. Flags and reasons
 * travel in LoginModel.
 */
#include "accounts/login/states/ReconnectStates.h"

#include "accounts/login/LoginFlowSignals.h"
#include "accounts/login/LoginManager.h"
#include "net/codec/Protocol.h"
#include "net/connection/LogTypes.h"

using CV::Framework::Login::Login2::Signals::FastReconnectSignal;
using CV::Framework::Login::Login2::Signals::LostConnectionToServerSignal;
using CV::Framework::Login::Login2::Signals::StartFastReconnectToServerSignal;

namespace CV::Framework::Login::Login2 {
namespace {

using PlatformNetClient::PlatformNetClientLogType;

bool RejectsCredentials(const LoginFailedReason& reason) {
  return reason.Is(Domain::WebLoginFailedReason::LoginFailedAccessTokenExpired) ||
         reason.Code == Nio::Protocol::LOGIN_FAILED_ACCESS_DENIED;
}

}  // namespace

void DisconnectedStateBehavior::OnEntry() {
  const bool reconnects = LoginModel->ConnectionConfig->FastReconnectEnabled();
  Fire(reconnects ? LoginTrigger::StartFastReconnect : LoginTrigger::ConnectToGameServerFailed);
}

void WaitingForFastReconnectStateBehavior::OnEntry() {
  CVLog::Log(PlatformNetClientLogType::Network, "Waiting for fast reconnect...");
  // ForceConnect is set when the server has named another room, so that move does not wait for a
  // signal.
  if (LoginModel->ConnectionConfig->AutoFastReconnect() || LoginModel->ForceConnect)
    return Fire(LoginTrigger::FastReconnect);
  SignalSubscriber->Subscribe<FastReconnectSignal>(WhileCurrent, [this] { Fire(LoginTrigger::FastReconnect); });
}

void FastReconnectStateBehavior::OnEntry() {
  CVLog::Log(PlatformNetClientLogType::Network, "Trying to fast reconnect...");
  // Set before the trigger, because the connecting state reads it to skip the parameters.
  LoginModel->FastReconnecting = true;
  SignalSender->SendEmpty<StartFastReconnectToServerSignal>();
  Fire(LoginTrigger::ConnectToGameServer);
}

void HandleConnectionFailureResponse::OnEntry() {
  // Cleared so that a later full connection asks for the parameters again.
  LoginModel->FastReconnecting = false;
  const auto reason = LoginModel->LoginFailedReason;
  SignalSender->Send(
      LostConnectionToServerSignal{.DisconnectReason = LoginModel->DisconnectReason, .LoginFailedReason = reason});
  // With the flag off, CheckForStoredLoginCredentialsStateBehavior asks for credentials even if a
  // record is stored. Other failures leave the flag alone.
  if (reason && RejectsCredentials(*reason)) _loginManager->SetIsCached(false);

  // Reset only after the report, so that the next failure does not inherit these reasons.
  LoginModel->DisconnectReason = DisconnectReason::Regular;
  LoginModel->LoginFailedReason.emplace(Domain::WebLoginFailedReason::None);
}

}  // namespace CV::Framework::Login::Login2
