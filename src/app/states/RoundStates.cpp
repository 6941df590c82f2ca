/*
 * Takes the player from the lobby into a round, on to its results, and back to the lobby or the
 * clubhouse. Service events, server messages and signals drive it, each subscribed for one visit
 * of a state. The handlers that change the scene wait for the switch first and fire their trigger
 * after it, so the next state starts with its scene in place. In the lobby, an announced start, a
 * loaded round and an unfinished one share one prepared scene and two flags. In a round, a lost
 * connection starts a wait that ends in a new join or on the way home.
 */
#include "app/states/RoundStates.h"

#include <algorithm>

#include "accounts/signals/SignedInSignal.h"
#include "app/states/UtcWait.h"
#include "engine/core/DynamicInjection.h"
#include "framework/core/windows/IWindowManager.h"
#include "game/lobby/ILobbyService.h"
#include "game/modes/IGameModeService.h"
#include "game/modes/messages/GameModesSync.h"
#include "game/round/messages/RoundNotifies.h"
#include "game/round/messages/RoundSyncs.h"

using Plumtide::PlatformClient::Messages::Notify::Game::JoinGameNotify;
using Plumtide::PlatformClient::Messages::Sync::Game::GameLoadedSync;
using Plumtide::PlatformClient::Messages::Sync::Game::UnfinishedGameSync;
using Plumtide::PlatformClient::Messages::Sync::Lobby::GameModesSync;
using Plumtide::Services::AppStates::Domain::AppTrigger;

namespace Plumtide::Services::AppStates::StateBehaviors {
namespace {

/// How long before its start a round's scene is prepared.
constexpr Seconds PreparationLead = 3s;
// How long the join to an unfinished round is held back when its scene had not been prepared.
constexpr Seconds RoundJoinDelay = 1s;
/// How long after a sign-in the server may still announce an unfinished round.
constexpr Seconds UnfinishedGameWait = 1s;

// Compares names only, so it tells that some scene of that name is listed, not which one. An empty
// list gives false.
bool HasScene(const std::string& name) {
  return std::ranges::any_of(Scene::All(), [&](const Ref<Scene>& scene) { return scene->Name() == name; });
}

JoinGameNotify JoinOf(const UnfinishedGameSync& sync) { return {.GameId = static_cast<int>(sync.GameId)}; }

}  // namespace

void LobbyStateBehavior::OnEntry() {
  AppStateBehavior::OnEntry();
  LobbyService->GameAboutToStart.Subscribe(Visit, [this](float seconds) { OnGameAboutToStart(seconds); });
  LobbyService->MatchmakingLeft.Subscribe(Visit, [this] { OnMatchmakingLeft(); });
  MessageSubscriber->Subscribe<GameLoadedSync>(Visit, this, &LobbyStateBehavior::GameLoadedSyncHandler);
  MessageSubscriber->Subscribe(Visit, this, &LobbyStateBehavior::UnfinishedGameSyncHandler);
  MessageSubscriber->Subscribe<GameModesSync>(Visit, this, &LobbyStateBehavior::GameModesSyncHandler);
  SignalSubscriber->Subscribe(Visit, this, &LobbyStateBehavior::LeaveLobbyClickedHandler);
  SignalSubscriber->Subscribe(Visit, this, &LobbyStateBehavior::EnterToLobbyHandler);
  // Linking Facebook from the lobby's profile signs the player in anew, and has already closed the connection: the
  // game starts over through a reconnect, as the clubhouse does through the splash.
  SignalSubscriber->Subscribe<Scenes::Login::SignedInSignal>(Visit, [this] { Fire(AppTrigger::Reconnect); });
}

void LobbyStateBehavior::OnExit() {
  AppStateBehavior::OnExit();
  // A scene still kept here would go on occupying the loader in the next state. On the way into a
  // round there is nothing to drop, because EnterGame has already taken the scene.
  DropAnnouncedGame();
}

void LobbyStateBehavior::DropAnnouncedGame() {
  // Retires the token that a waiting OnGameAboutToStart holds; the scope comes first so that no
  // new load follows the cancelled one.
  _announcement.Renew();
  _gameScene.Cancel();
}

Task<> LobbyStateBehavior::OnGameAboutToStart(float seconds) {
  // A newly announced round replaces whatever unfinished one the server had spoken of.
  _unfinishedGameAfterReconnect = false;
  if (HasScene(SceneNamesConfig->GameSceneName())) co_return;

  _announcement.Renew();
  // With 10 seconds to go the wait lasts 7, which leaves 3 for the load. With 2 seconds to go the
  // time is already 1 second past, and the scene is due at once.
  co_await WaitUntilUtc(UtcIn(Seconds(seconds) - PreparationLead), _announcement.Token());
  if (const auto windows = Engine::Core::DynamicInjection::TryResolve<IWindowManager>()) {
    windows->CloseWindows(WindowLayer::PopUp);
  }
  const CancellationToken token = GetCancellationTimeoutToken(RequestTimeout);
  // Keep stores the load before it is awaited, so a round that comes in the middle of it finds the
  // scene set and takes it over instead of starting another.
  co_await _gameScene.Keep(SceneLoader->GetScene(SceneNamesConfig->GameSceneName(), token, /*seamless=*/true));
}

void LobbyStateBehavior::OnMatchmakingLeft() {
  _unfinishedGameAfterReconnect = false;
  DropAnnouncedGame();
}

void LobbyStateBehavior::GameLoadedSyncHandler() {
  // The round is shown only once the game modes are known; after a fresh sign-in they may still be
  // on their way.
  if (IsOnline()) EnterGameOnce({this, [this] { return !_gameModeService->GameModes().empty(); }});
}

Task<> LobbyStateBehavior::UnfinishedGameSyncHandler(UnfinishedGameSync sync) {
  _unfinishedGameAfterReconnect = true;
  // Has to be read before EnterGameOnce, which takes the scene and leaves it unset.
  const bool wasPrepared = _gameScene.IsSet();
  EnterGameOnce({});
  // A prepared scene lets the join go out at once. Otherwise the load has only just begun and gets
  // a second's head start.
  if (!wasPrepared) co_await WaitUntilUtc(UtcIn(RoundJoinDelay));
  _messageNotifySender->Send(JoinOf(sync));
}

void LobbyStateBehavior::EnterGameOnce(Callback<bool()> isReady) {
  // The answer to a join can come while the round's scene is still on its way.
  if (!_isEnteringGame) EnterGame(std::move(isReady));
}

Task<> LobbyStateBehavior::EnterGame(Callback<bool()> isReady) {
  // A preparation that still waits for its moment must not load the scene a second time.
  _announcement.Renew();
  _isEnteringGame = true;
  // Take empties the holder, so the cleanup in OnExit, which the trigger below brings about,
  // cannot cancel the scene that is being shown. A prepared load may still be running here.
  const auto load = _gameScene.IsSet() ? _gameScene.Take() : SceneLoader->GetScene(SceneNamesConfig->GameSceneName());
  const Task<> switching = Engine::InstantlyFinishLoad(load, /*seamless=*/false, std::move(isReady));
  // Waits for the end of the switch whether it succeeds or fails, so that the flag is cleared in
  // both cases and a later message can try again. Only then does Result raise a failure, which
  // keeps the trigger from firing.
  co_await Completion{switching};
  _isEnteringGame = false;
  switching.Result();
  Fire(AppTrigger::GameLoaded);
}

Task<> LobbyStateBehavior::GameModesSyncHandler() {
  // The modes follow every sign-in, so here they mean that the player has reconnected.
  co_await WaitUntilUtc(UtcIn(UnfinishedGameWait));
  // The second's wait gives UnfinishedGameSync time to arrive and set the flag. Without it the
  // server has no round to return to, and the player's place in matchmaking is given up.
  if (!_unfinishedGameAfterReconnect) LobbyService->LeaveMatchmaking();
}

Task<> LobbyStateBehavior::LeaveLobbyClickedHandler(Scenes::Lobby::Signals::LeaveLobbyClicked signal) {
  if (!IsOnline()) co_return;
  if (co_await SwitchToClubhouse(GetCancellationTimeoutToken(RequestTimeout), signal.Finished)) {
    Fire(AppTrigger::ClubhouseLoaded);
  }
}

void LobbyStateBehavior::EnterToLobbyHandler(const Scenes::Clubhouse::Signals::EnterToLobbySignal& signal) {
  if (!IsOnline() || SceneLoader->LoadInProgress()) return;
  // The player is in the lobby state already, so a new lobby scene needs no trigger.
  SwitchToLobby(signal.SelectedGameModeId, IfLoadEnded::LoadAgain, signal.Finished);
}

void GameStateBehavior::OnEntry() {
  AppStateBehavior::OnEntry();
  SignalSubscriber->Subscribe<Scenes::Game::Signals::RoundEndAnimationEnded>(
      Visit, this, &GameStateBehavior::RoundEndAnimationEndedHandler);
  SignalSubscriber->Subscribe(Visit, this, &GameStateBehavior::EnterToLobbyHandler);
  SignalSubscriber->Subscribe(Visit, this, &GameStateBehavior::EnterToClubhouseHandler);
  MessageSubscriber->Subscribe(Visit, this, &GameStateBehavior::UnfinishedGameSyncHandler);
}

void GameStateBehavior::OnExit() {
  AppStateBehavior::OnExit();
  _restoring.Renew();
}

void GameStateBehavior::HandleLostConnection() {
  // A second loss starts the wait anew, and the earlier one must not send the player home in the
  // meantime.
  _restoring.Renew();
  LeaveUnlessRestored(_restoring.Token());
}

Task<> GameStateBehavior::LeaveUnlessRestored(CancellationToken token) {
  _waitForRestoreGame = true;
  co_await WaitUntil([this] { return IsOnline(); }, token);
  // The second counts from the return of the connection, not from its loss. Back online at
  // 12:00:00, a sync at 12:00:00.4 clears the flag and the player stays; with none by 12:00:01 the
  // player goes home.
  const UtcTime deadline = UtcIn(UnfinishedGameWait);
  co_await WaitWhile([&] { return _waitForRestoreGame && Time::UtcNow() < deadline; }, token);
  if (!_waitForRestoreGame) co_return;
  if (co_await InstantSwitchUnlessBusy(SceneNamesConfig->ClubhouseSceneName())) Fire(AppTrigger::ClubhouseLoaded);
}

Task<> GameStateBehavior::RoundEndAnimationEndedHandler() {
  // A player who has left for home or the lobby is on the way there: the end of the round comes too late for its
  // results.
  if (!IsOnline() || SceneLoader->LoadInProgress()) co_return;
  co_await InstantSwitch(SceneNamesConfig->ResultsSceneName());
  Fire(AppTrigger::GameEnded);
}

Task<> GameStateBehavior::EnterToLobbyHandler(Scenes::Clubhouse::Signals::EnterToLobbySignal signal) {
  if (!IsOnline() || SceneLoader->LoadInProgress()) co_return;
  if (co_await SwitchToLobby(signal.SelectedGameModeId, IfLoadEnded::GiveUp, signal.Finished)) {
    Fire(AppTrigger::LobbyLoaded);
  }
}

Task<> GameStateBehavior::EnterToClubhouseHandler(Scenes::Game::Signals::EnterToClubhouseSignal signal) {
  if (co_await SwitchToClubhouse(GetCancellationTimeoutToken(NoTimeout), signal.Finished)) {
    Fire(AppTrigger::ClubhouseLoaded);
  }
}

void GameStateBehavior::UnfinishedGameSyncHandler(const UnfinishedGameSync& sync) {
  // Ends the wait in LeaveUnlessRestored before the join is sent, so the player is not taken home
  // from a round that goes on.
  _waitForRestoreGame = false;
  _messageNotifySender->Send(JoinOf(sync));
}

void ResultStateBehavior::OnEntry() {
  AppStateBehavior::OnEntry();
  SignalSubscriber->Subscribe(Visit, this, &ResultStateBehavior::ExitFromResultScreenHandler);
  SignalSubscriber->Subscribe(Visit, this, &ResultStateBehavior::EnterToLobbyHandler);
}

Task<> ResultStateBehavior::ExitFromResultScreenHandler(Scenes::Results::Signals::ExitFromResultScreenSignal signal) {
  if (!co_await SwitchToClubhouse({}, signal.Finished)) co_return;
  // The state changes before the sender hears of success.
  Fire(AppTrigger::ClubhouseLoaded);
  signal.Finished(true);
}

Task<> ResultStateBehavior::EnterToLobbyHandler(Scenes::Clubhouse::Signals::EnterToLobbySignal signal) {
  // Offline no switch is tried, and the sender is told so at once.
  if (!IsOnline()) co_return signal.Finished(false);
  if (co_await SwitchToLobby(signal.SelectedGameModeId, IfLoadEnded::GiveUp, signal.Finished)) {
    Fire(AppTrigger::LobbyLoaded);
  }
}

}  // namespace Plumtide::Services::AppStates::StateBehaviors
