/*
 * Runs the game server session: it opens a socket to a chosen room, asks for the parameters, signs
 * in with the player's record, watches for a lost connection and signs out. Messages from the
 * server move the flow on: its login query ends the connecting state, the end of the parameters
 * leads to sign-in, and its answer to the loaded notice completes sign-in. LoginModel carries the
 * room, the record and the failure reasons between states. Subscriptions are tied to WhileCurrent,
 * so renewing it silences a state.
 */
#include "accounts/login/states/GameServerStates.h"

#include "accounts/facebook/FacebookProxy.h"
#include "accounts/login/LoginFunnelSignals.h"
#include "accounts/login/LoginLogType.h"
#include "accounts/login/LoginManager.h"
#include "accounts/messages/LoginMessages.h"
#include "accounts/providers/StoredCredentials.h"
#include "framework/config/localization/LocalizationManager.h"
#include "framework/config/user/LoginPropertyUserConfig.h"
#include "framework/core/shared/LoginSignals.h"
#include "net/client/IPlatformNetClient.h"
#include "net/connection/ConnectionSignals.h"
#include "net/rest/WebAuthInfo.h"
#include "platform/host/Application.h"
#include "platform/reflection/LogText.h"
#include "platform/text/Strings.h"

using namespace CV::Framework::Login::PlatformClient::Messages::Notify;
using namespace CV::Framework::Login::PlatformClient::Messages::Sync;
using CV::Framework::Login2::Timer;
using CV::Framework::Login2::Events::ConnectToGameServerStateEntryEventSignal;
using CV::Framework::Login2::Events::ConnectToGameServerStateExitEventSignal;
using CV::Framework::Login2::Events::GameServerLoadedRequestEventSignal;
using CV::Framework::Login2::Events::GameServerLoadedResponseEventSignal;
using CV::Framework::Login2::Events::LoginGameServerRequestEventSignal;
using CV::Framework::Login2::Events::LoginGameServerResponseEventSignal;
using CV::Framework::Login2::Events::QueryParamsStateEntryEventSignal;
using CV::Framework::Login2::Events::QueryParamsStateExitEventSignal;
using CV::Framework::SharedModels::Login::LoginState;

namespace CV::Framework::Login::Login2 {

using PlatformNetClient::ConnectionFailedSignal;
using PlatformNetClient::ConnectionSucceededSignal;

// The signal goes out on success and failure alike. The base call has to stay, because it is what
// drops this state's subscriptions.
void ConnectToGameServerStateBehavior::OnExit() {
  SignalSender->SendEmpty<ConnectToGameServerSignal>();
  ConnectionStateBehavior::OnExit();
}

// Runs on entry and again from OnSwitchServer, so it first clears the subscriptions and the
// stopwatch of an earlier attempt.
void ConnectToGameServerStateBehavior::Connect() {
  using Self = ConnectToGameServerStateBehavior;
  // The forced move is used up here. Left set, it would make WaitingForFastReconnectStateBehavior
  // skip its wait after a later, ordinary disconnect.
  LoginModel->ForceConnect = false;
  WhileCurrent.Renew();
  Timer.Reset();
  SignalSender->SendEmpty<ConnectToGameServerStateEntryEventSignal>();

  const auto room = ChooseRoom();
  if (!room) {
    CVLog::LogError(LoginLogType::State, "Unable to resolve room");
    return Finish(false, LoginTrigger::ConnectToGameServerFailed);
  }

  // Listeners are added before Connect is called, so that even an immediate failure finds them.
  MessageSubscriber->Subscribe(WhileCurrent, this, &Self::OnSwitchServer);
  MessageSubscriber->Subscribe<QueryLoginSync>(WhileCurrent, this, &Self::OnQueryLogin);
  SignalSubscriber->Subscribe<ConnectionFailedSignal>(WhileCurrent, this, &Self::OnConnectionFailed);
  // Not sooner: until the new socket is up, the net client may still report the end of the old one.
  SignalSubscriber->Subscribe<ConnectionSucceededSignal>(WhileCurrent, this, &Self::WatchSocket);
  LoginModel->ActivePort = room->Port;
  // The callback is tied to WhileCurrent as well, so a switch of server also drops the failure
  // report of the abandoned attempt.
  _netClient->Connect(room->Machine, room->Port, {WhileCurrent, [this] { OnConnectionFailed(); }});
}

// Tries an override first, then the listed room with the suggested port, then the first listed
// room. With rooms 7001 and 7002, a suggestion of 7002 picks the second; a suggestion of 0, as a
// reply without a port leaves it, matches neither and picks 7001. The result is a copy, so later
// changes to the list do not affect it.
std::optional<RoomConfig> ConnectToGameServerStateBehavior::ChooseRoom() const {
  if (LoginModel->ConnectionConfig->IsSuggestedRoomOverridden()) return OverriddenRoom();
  if (!LoginModel->GameConfig || LoginModel->GameConfig->Rooms.empty()) {
    CVLog::LogError(LoginLogType::State, "Room list is empty");
    return std::nullopt;
  }
  if (const RoomConfig* suggested = FindRoom(LoginModel->SuggestedRoom)) return *suggested;
  CVLog::LogWarning(LoginLogType::State,
                    "Suggested room {0} does not exist in room list. Selecting first room from list.",
                    LoginModel->SuggestedRoom);
  return LoginModel->GameConfig->Rooms.front();
}

// An overridden host needs no room list, which matters because QueryPlatformConfigStateBehavior
// skips its request in that case. An overridden port alone needs the list to supply the machine,
// and an unlisted port fails instead of falling back to the first room.
std::optional<RoomConfig> ConnectToGameServerStateBehavior::OverriddenRoom() const {
  const IConnectionConfig& config = *LoginModel->ConnectionConfig;
  if (config.IsSuggestedRoomHostOverridden())
    return RoomConfig{.Port = config.OverriddenRoomPort(), .Machine = config.OverriddenRoomHost()};
  if (const RoomConfig* listed = FindRoom(config.OverriddenRoomPort())) return *listed;
  CVLog::LogError(LoginLogType::State, "Overridden room {0} does not exist in room list", config.OverriddenRoomPort());
  return std::nullopt;
}

void ConnectToGameServerStateBehavior::WatchSocket() {
  _netClient->Disconnected().Subscribe(WhileCurrent, [this](DisconnectReason reason) {
    // Kept in the model because HandleConnectionFailureResponse reports it from there.
    LoginModel->DisconnectReason = reason;
    OnConnectionFailed();
  });
}

void ConnectToGameServerStateBehavior::OnQueryLogin() {
  // A fast reconnect resumes a session that already has its parameters, so it goes straight to
  // sign-in.
  Finish(true, LoginModel->FastReconnecting ? LoginTrigger::SignIn : LoginTrigger::QueryParams);
}

// A redirect during connecting starts over within the same state. No trigger is fired, so OnExit
// does not run in between.
void ConnectToGameServerStateBehavior::OnSwitchServer(const SwitchServerSync& sync) {
  SwitchServer(sync.Port, sync.Address);
  Connect();
}

void ConnectToGameServerStateBehavior::OnConnectionFailed() {
  // Connect sets the port before the outcome is known, so a failure has to take it back.
  LoginModel->ActivePort = 0;
  Finish(false, LoginTrigger::ConnectToGameServerFailed);
}

void ConnectToGameServerStateBehavior::Finish(bool success, LoginTrigger trigger) {
  // The trigger may have to queue, and a failure is reported in more than one way.
  WhileCurrent.Renew();
  SignalSender->Send(ConnectToGameServerStateExitEventSignal{.Success = success, .Duration = Timer.ElapsedTime()});
  Fire(trigger);
}

void ConnectedToGameServerStateBehavior::OnEntry() {
  MessageSubscriber->Subscribe(WhileCurrent, this, &ConnectedToGameServerStateBehavior::OnSwitchServer);
  LoginModel->FastReconnecting = false;
  // The socket may have closed before this state began to listen, in which case the subscription
  // below could miss it.
  if (!_netClient->IsConnected()) return Fire(LoginTrigger::ConnectToGameServerFailed);
  _netClient->Disconnected().Subscribe(WhileCurrent, [this](DisconnectReason reason) { OnDisconnected(reason); });
}

void ConnectedToGameServerStateBehavior::OnDisconnected(DisconnectReason reason) {
  LoginModel->DisconnectReason = reason;
  // A fast reconnect skips the parameters, so it cannot make up for those that are still missing.
  const bool canResume = reason == DisconnectReason::Regular && StateMachine().State() != LoginState::QueryParams;
  // Disconnect leads towards a fast reconnect and the other trigger to a full failure. A Regular
  // close during QueryParams therefore counts as a failure, and the same close after sign-in does
  // not.
  Fire(canResume ? LoginTrigger::Disconnect : LoginTrigger::ConnectToGameServerFailed);
}

void ConnectedToGameServerStateBehavior::OnSwitchServer(const SwitchServerSync& sync) {
  // The move itself follows when the server closes this socket.
  SwitchServer(sync.Port, sync.Address);
  // Lets WaitingForFastReconnectStateBehavior go on at once, even when automatic reconnecting is
  // off.
  LoginModel->ForceConnect = true;
}

void QueryParamsStateBehavior::OnEntry() {
  Timer.Reset();
  SignalSender->SendEmpty<QueryParamsStateEntryEventSignal>();
  MessageSubscriber->Subscribe<EndParamsSync>(WhileCurrent, this, &QueryParamsStateBehavior::OnEndParams);

  QueryParamsNotify query{.Platform = "mobile"};
  // Without a current culture, Language keeps its default value.
  if (const auto& culture = Localization::Core::LocalizationManager::Instance()->CurrentCulture())
    query.Language = ToLower(culture->TwoLetterISOLanguageName());
  MessageSender->Send(query);
}

void QueryParamsStateBehavior::OnEndParams() {
  SignalSender->Send(QueryParamsStateExitEventSignal{.Duration = Timer.ElapsedTime()});
  Fire(LoginTrigger::SignIn);
}

// Sign-in takes two round trips: LoginNotify is answered by LoginOkSync or LoginFailedSync, then
// LoadedNotify by LoadedSync. The listeners for all of them are in place before the first message
// is sent.
void SignInGameServerStateBehavior::OnEntry() {
  Timer.Reset();
  SignalSender->SendEmpty<LoginGameServerRequestEventSignal>();
  MessageSubscriber->Subscribe(WhileCurrent, this, &SignInGameServerStateBehavior::OnLoginOk);
  MessageSubscriber->Subscribe(WhileCurrent, this, &SignInGameServerStateBehavior::OnLoginFailed);
  MessageSubscriber->Subscribe<LoadedSync>(WhileCurrent, this, &SignInGameServerStateBehavior::OnLoaded);

  // Throws if WebInfo is empty, so the record must be set before this state is entered.
  const Domain::WebInfo& record = LoginModel->WebInfo.value();
  MessageSender->Send(LoginNotify{.User = record.Username,
                                  .Password = record.Password,
                                  .GameId = LoginModel->ConnectionConfig->GameId(),
                                  .ClientVersion = Application::Version(),
                                  .InGameComPublishInfo = LoginModel->ConnectionConfig->InGameComPublishInfo(),
                                  .LoginInitiator = LoginModel->FastReconnecting ? "reconnect" : ""});
}

void SignInGameServerStateBehavior::OnLoginOk(const LoginOkSync& sync) {
  SignalSender->Send(LoginGameServerResponseEventSignal{.Success = true, .Duration = Timer.ElapsedTime()});
  _loginManager->SetIsGuest(sync.Guest);
  // Restarted so that the loaded event measures the second round trip alone: 2 s for the login and
  // 3 s for loading are reported as 2 and 3, not 2 and 5.
  Timer.Reset();
  SignalSender->SendEmpty<LoginOkSignal>();
  SignalSender->SendEmpty<GameServerLoadedRequestEventSignal>();
  MessageSender->Send(LoadedNotify());
}

void SignInGameServerStateBehavior::OnLoginFailed(const LoginFailedSync& sync) {
  CVLog::Log(LoginLogType::LoginCV, "Login failed with reason: {0}", sync.Reason.Message.value_or(""));
  SignalSender->Send(LoginGameServerResponseEventSignal{.Duration = Timer.ElapsedTime(), .ErrorInfo = ToLogText(sync)});
  // Has to be set before the trigger, because the failure state reports it and decides from it
  // whether the stored sign-in may be used again.
  LoginModel->LoginFailedReason = sync.Reason;
  Fire(LoginTrigger::ConnectToGameServerFailed);
}

void SignInGameServerStateBehavior::OnLoaded() {
  SignalSender->Send(GameServerLoadedResponseEventSignal{.Duration = Timer.ElapsedTime()});
  SignalSender->Send(LoadedSignal{.LoginCount = *_loginUserConfig->AppLaunchCount});
  Fire(LoginTrigger::SignedInGameServer);
}

// Without a connection no answer can come, so the local part runs at once. Otherwise LogoutSync or
// the loss of the socket finishes the job, whichever comes first.
void SignOutGameServerStateBehavior::OnEntry() {
  if (!_netClient->IsConnected()) return SignOutLocally();
  MessageSubscriber->Subscribe<LogoutSync>(WhileCurrent, this, &SignOutGameServerStateBehavior::SignOutLocally);
  _netClient->Disconnected().Subscribe(WhileCurrent, [this] { SignOutLocally(); });
  MessageSender->Send(
      LogoutNotify{.GameId = LoginModel->ConnectionConfig->GameId(), .ClientVersion = Application::Version()});
}

void SignOutGameServerStateBehavior::SignOutLocally() {
  // Or the disconnect below would lead back here.
  WhileCurrent.Renew();
  if (_facebookProxy->Authorized()) _facebookProxy->Logout();
  // The stored record, the model and the web authorisation are all emptied before Reconnect is
  // fired, so that the restarted flow does not pick the old player up again.
  _signInDataProvider->ClearData();
  // Leaves a blank record rather than none, so value() on it does not throw.
  LoginModel->WebInfo.emplace();
  _webAuthInfo->SetAuthData(0, "", "");
  _netClient->Disconnect(DisconnectReason::Regular);
  Fire(LoginTrigger::Reconnect);
}

}  // namespace CV::Framework::Login::Login2
