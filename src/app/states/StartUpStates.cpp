/*
 * Leads from the splash through the preloading to a round, the tutorial, the clubhouse or the
 * login. A sign-in by hand returns to the preloading, while a failed load or a round that does not
 * come goes to the reconnect, which closes the connection and starts over. The preloading
 * behaviour listens for an unfinished round even while the splash is up, and its stored id carries
 * the news into the next visit. The preloading scene is loaded by the state before it, so its
 * trigger must follow that load.
 */
#include "app/states/StartUpStates.h"

#include "accounts/signals/SignedInSignal.h"
#include "app/splash/SplashLoadedSignal.h"
#include "app/states/UtcWait.h"
#include "engine/connection/ServerBusMessages.h"
#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/shared/SharedLoginModel.h"
#include "game/modes/IGameModeService.h"
#include "game/round/messages/RoundNotifies.h"
#include "game/round/messages/RoundSyncs.h"
#include "net/client/IPlatformNetClient.h"
#include "protocol/client/IPlumtideNetClient.h"
#include "services/tracking/IAttManager.h"
#include "tutorial/IFtueService.h"

using CV::Framework::SharedModels::Login::LoginState;
using Plumtide::PlatformClient::Messages::Notify::Game::JoinGameNotify;
using Plumtide::PlatformClient::Messages::Sync::Common::ServerRestoredConnectionToBankSync;
using Plumtide::PlatformClient::Messages::Sync::Game::GameLoadedSync;
using Plumtide::PlatformClient::Messages::Sync::Game::UnfinishedGameSync;
using Plumtide::Scenes::Preloading::Signals::PreloadingScreenFinished;
using Plumtide::Scenes::Splash::Signals::SplashLoadedSignal;
using Plumtide::Services::AppStates::Domain::AppState;
using Plumtide::Services::AppStates::Domain::AppTrigger;

namespace Plumtide::Services::AppStates::StateBehaviors {
namespace {

using CV::Framework::Localization::Core::LocalizationManager;

// Counts from the entry into the state, so the time the splash takes to load is part of it.
constexpr Seconds ShortestSplash = 500ms;
// Shared by the three ways that wait: the load of the login, that of the clubhouse, and an
// unfinished round.
constexpr Seconds PreloadingTimeout = 15s;
// The least time between the start of JoinUnfinishedGame and its join message.
constexpr Seconds JoinDelay = 1s;

}  // namespace

void SplashStateBehavior::OnEntry() {
  AppStateBehavior::OnEntry();
  _finishTime = UtcIn(ShortestSplash);
  // Subscribed before the load starts, because the signal comes from the scene that ShowSplash
  // loads.
  SignalSubscriber->Subscribe<SplashLoadedSignal>(Visit, this, &SplashStateBehavior::SplashLoadedSignalHandler);
  ShowSplash();
}

Task<> SplashStateBehavior::ShowSplash() {
  // A restart can come in the middle of another load, and nothing would try again.
  while (SceneLoader->LoadInProgress()) co_await NextFrame();
  co_await InstantSwitch(SceneNamesConfig->Splash(), /*seamless=*/true);
}

Task<> SplashStateBehavior::SplashLoadedSignalHandler() {
  // All three conditions have to clear. A signal 200 ms after entry waits at least 300 ms more;
  // one after 800 ms waits only for the loader and the texts.
  co_await WaitWhile([this] {
    return SceneLoader->LoadInProgress() || Time::UtcNow() < _finishTime ||
           !LocalizationManager::Instance()->Initialized();
  });
  co_await InstantSwitch(SceneNamesConfig->Preloading(), /*seamless=*/true);
  Fire(AppTrigger::SplashFinished);
}

void PreloadingStateBehavior::OnInitialize() {
  // Bound to the behaviour and not to a visit, since the message can come during the splash,
  // before OnEntry has run.
  MessageSubscriber->Subscribe(this, &PreloadingStateBehavior::UnfinishedGameSyncHandler);
}

void PreloadingStateBehavior::OnEntry() {
  AppStateBehavior::OnEntry();
  SignalSubscriber->Subscribe(Visit, this, &PreloadingStateBehavior::PreloadingScreenFinishedHandler);
  MessageSubscriber->Subscribe<GameLoadedSync>(Visit, this, &PreloadingStateBehavior::GameLoadedSyncHandler);
  MessageSubscriber->Subscribe<ServerRestoredConnectionToBankSync>(
      Visit, this, &PreloadingStateBehavior::OnConnectionToBankRestored);
  // The round was announced during the splash, when only its id could be stored.
  if (_gameId > 0) JoinUnfinishedGame(_gameId);
}

void PreloadingStateBehavior::OnExit() {
  AppStateBehavior::OnExit();
  // An old id would send the next pass through the preloading to wait for a round that is over.
  // One announced during the next splash is stored after this and survives.
  _gameId = 0;
  _gameHasCome = false;
  _gameScene.Cancel();
}

void PreloadingStateBehavior::HandleLostConnection() {
  SignalSender->SendEmpty<PlatformClient::StopFastReconnectSignal>();
}

void PreloadingStateBehavior::PreloadingScreenFinishedHandler(const PreloadingScreenFinished& signal) {
  _attManager->RequestAtt();
  const CancellationToken token = GetCancellationTimeoutToken(PreloadingTimeout);
  // The order decides when several cases hold: a signed-in player with both an unfinished round
  // and an unfinished tutorial goes to the round.
  if (*_loginModel->State() != LoginState::SignedInGameServerIdle) {
    ShowLogin(token, signal.Finished);
  } else if (_gameId > 0) {
    // Only watches the time. The load and the join already run in JoinUnfinishedGame, and
    // GameLoadedSyncHandler shows the round.
    AwaitUnfinishedGame(token);
  } else if (_ftueService->HasUnfinishedFtue()) {
    // The tutorial asks for its scenes with signals, so its state has to be entered before the
    // tutorial starts.
    Fire(AppTrigger::FTUE);
    _ftueService->StartFtue();
  } else {
    ShowClubhouse(token, signal.Finished);
  }
}

Task<> PreloadingStateBehavior::ShowLogin(CancellationToken token, Report finished) {
  // Copied before the first wait: later, Visit may belong to another visit, and its token would
  // not tell that this one has ended.
  const CancellationToken visit = Visit.Token();
  try {
    co_await Engine::InstantlyFinishLoad(SceneLoader->GetScene(SceneNamesConfig->Login(), token));
  } catch (const std::exception& error) {
    LogFailedLoad(nullptr, error.what());
    finished(false);
    // A lost connection may have started the game over already, while the load was being undone.
    if (!visit.IsCancellationRequested()) Fire(AppTrigger::Reconnect);
    co_return;
  }
  Fire(AppTrigger::Login);
}

Task<> PreloadingStateBehavior::ShowClubhouse(CancellationToken token, Report finished) {
  const CancellationToken visit = Visit.Token();
  const bool isShown = co_await SwitchToClubhouse(token, finished);
  if (isShown) co_return Fire(AppTrigger::ClubhouseLoaded);
  // A lost connection may have started the game over already, while the load was being undone.
  if (!visit.IsCancellationRequested()) Fire(AppTrigger::Reconnect);
}

Task<> PreloadingStateBehavior::AwaitUnfinishedGame(CancellationToken token) {
  // Ends when the round has come or the 15 seconds are over. In the second case the game starts
  // over instead of staying on the preloading screen.
  co_await WaitUntil([&] { return _gameHasCome || token.IsCancellationRequested(); }, Visit.Token());
  if (_gameHasCome) co_return;
  CVLog::LogError(PTDLogType::SceneLoader, "The unfinished game {0} has not come", _gameId);
  Fire(AppTrigger::Reconnect);
}

void PreloadingStateBehavior::UnfinishedGameSyncHandler(const UnfinishedGameSync& sync) {
  // After a restart the login reconnects by itself, and may be done while the splash is still up.
  const AppState state = StateMachine().State();
  // In other states the message is not for this behaviour; the lobby and the round have handlers
  // of their own.
  if (state != AppState::Splash && state != AppState::Preloading) return;
  _gameId = static_cast<int>(sync.GameId);
  if (state == AppState::Preloading) JoinUnfinishedGame(_gameId);
}

// The id is passed by value, because OnExit may set the field to 0 before the join is sent.
Task<> PreloadingStateBehavior::JoinUnfinishedGame(int gameId) {
  // Taken before the load, so both run side by side: a load of 0.4 seconds is followed by a join
  // after 1 second, one of 2.5 seconds by a join right away. A repeated announcement finds the
  // scene set and only sends another join.
  const UtcTime deadline = UtcIn(JoinDelay);
  if (!_gameScene.IsSet()) co_await _gameScene.Keep(SceneLoader->GetScene(SceneNamesConfig->GameSceneName()));
  co_await WaitUntilUtc(deadline);
  _messageNotifySender->Send(JoinGameNotify{.GameId = gameId});
}

Task<> PreloadingStateBehavior::GameLoadedSyncHandler() {
  // Set before any wait, so that AwaitUnfinishedGame does not give up while the scene or the modes
  // are still on their way.
  _gameHasCome = true;
  const CancellationToken visit = Visit.Token();
  if (!_gameScene.IsSet()) co_await _gameScene.Keep(SceneLoader->GetScene(SceneNamesConfig->GameSceneName()));
  if (_gameModeService->GameModes().empty()) {
    co_await WaitWhile([this] { return _gameModeService->GameModes().empty(); }, visit);
  }
  // OnExit has cancelled the kept scene by then, and Take may only be called while one is set.
  if (visit.IsCancellationRequested()) co_return;
  // Taken out before the trigger, whose OnExit would otherwise cancel the scene just shown.
  co_await Engine::InstantlyFinishLoad(_gameScene.Take());
  Fire(AppTrigger::GameLoaded);
}

void LoginStateBehavior::OnEntry() {
  AppStateBehavior::OnEntry();
  SignalSubscriber->Subscribe(Visit, this, &LoginStateBehavior::EnterToClubhouseHandler);
  SignalSubscriber->Subscribe<Scenes::Login::SignedInSignal>(Visit, this,
                                                             &LoginStateBehavior::SignedInClubhouseHandler);
}

Task<> LoginStateBehavior::EnterToClubhouseHandler(Scenes::Game::Signals::EnterToClubhouseSignal signal) {
  if (co_await SwitchToClubhouse(GetCancellationTimeoutToken(NoTimeout), signal.Finished)) {
    Fire(AppTrigger::ClubhouseLoaded);
  }
}

Task<> LoginStateBehavior::SignedInClubhouseHandler() {
  // PreloadingStateBehavior loads no screen itself and waits for the signal of this one, so the
  // scene comes before the trigger.
  co_await InstantSwitch(SceneNamesConfig->Preloading(), /*seamless=*/true);
  Fire(AppTrigger::SignedIn);
}

void ReconnectStateBehavior::OnEntry() {
  AppStateBehavior::OnEntry();
  // The connection may be gone already, as after a sign-in from the lobby.
  if (_platformNetClient->IsConnected()) _platformNetClient->Disconnect(DisconnectReason::Regular);
  // Fired within the entry itself: this state shows no scene and waits for nothing.
  Fire(AppTrigger::Reconnected);
}

}  // namespace Plumtide::Services::AppStates::StateBehaviors
