/*
 * Three behaviours follow one another: the lobby leads to the round, the round to its results, and
 * the results to the clubhouse or a new lobby. Their handlers are private because they are reached
 * through subscriptions made in OnEntry. What has to end with a visit but is not bound to it, such
 * as a prepared scene or a wait for the connection, is dropped in OnExit.
 */
#pragma once

// The states that carry the player through one round.

#include "app/states/AppStateBehavior.h"
#include "app/states/PreparedScene.h"
#include "clubhouse/ClubhouseSignals.h"
#include "game/lobby/LobbySignals.h"
#include "game/results/ResultsSignals.h"
#include "game/round/RoundSignals.h"

namespace Plumtide::PlatformClient::Messages::Sync::Game {
struct UnfinishedGameSync;
}
namespace Plumtide::Services::GameModes {
class IGameModeService;
}

namespace Plumtide::Services::AppStates::StateBehaviors {

using PlatformClient::Messages::Sync::Game::UnfinishedGameSync;

/// Prepares the round's scene shortly before the announced start, and shows it when the round comes.
class LobbyStateBehavior final : public AppStateBehavior {
 public:
  void OnEntry() override;
  void OnExit() override;

 private:
  Task<> OnGameAboutToStart(float seconds);
  void OnMatchmakingLeft();
  void GameLoadedSyncHandler();
  Task<> UnfinishedGameSyncHandler(UnfinishedGameSync sync);
  Task<> GameModesSyncHandler();
  Task<> LeaveLobbyClickedHandler(Scenes::Lobby::Signals::LeaveLobbyClicked signal);
  void EnterToLobbyHandler(const Scenes::Clubhouse::Signals::EnterToLobbySignal& signal);

  void DropAnnouncedGame();
  void EnterGameOnce(Callback<bool()> isReady);
  Task<> EnterGame(Callback<bool()> isReady);

  Inject<GameModes::IGameModeService> _gameModeService;
  Inject<IMessageNotifySender> _messageNotifySender;
  // Set from the start of the preparation until the round takes it or the announcement is dropped.
  PreparedScene _gameScene;
  // Covers the wait before the preparation. Renewed by each new announcement, by entering the
  // round and by leaving.
  Scope _announcement{this};
  // True while the switch into the round runs, so that two messages about one round cause one
  // switch.
  bool _isEnteringGame = false;
  bool _unfinishedGameAfterReconnect = false;
};

/// After a lost connection the round goes on if the server still has it; otherwise the player goes home.
class GameStateBehavior final : public AppStateBehavior {
 public:
  void OnEntry() override;
  void OnExit() override;

 private:
  void HandleLostConnection() override;
  Task<> LeaveUnlessRestored(CancellationToken token);

  Task<> RoundEndAnimationEndedHandler();
  Task<> EnterToLobbyHandler(Scenes::Clubhouse::Signals::EnterToLobbySignal signal);
  Task<> EnterToClubhouseHandler(Scenes::Game::Signals::EnterToClubhouseSignal signal);
  void UnfinishedGameSyncHandler(const UnfinishedGameSync& sync);

  Inject<IMessageNotifySender> _messageNotifySender;
  Scope _restoring{this};
  // True from a lost connection until the server names the unfinished round again; still true at
  // the deadline, it sends the player home.
  bool _waitForRestoreGame = false;
};

// Leads home or into another lobby; it keeps nothing of its own between requests.
class ResultStateBehavior final : public AppStateBehavior {
 public:
  void OnEntry() override;

 private:
  Task<> ExitFromResultScreenHandler(Scenes::Results::Signals::ExitFromResultScreenSignal signal);
  Task<> EnterToLobbyHandler(Scenes::Clubhouse::Signals::EnterToLobbySignal signal);
};

}  // namespace Plumtide::Services::AppStates::StateBehaviors
