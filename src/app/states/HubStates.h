#pragma once

#include "app/states/AppStateBehavior.h"
#include "clubhouse/ClubhouseSignals.h"
#include "game/round/RoundSignals.h"

namespace Plumtide::Services::AppStates::StateBehaviors {

/// The player's own clubhouse, which leads to a lobby, to a friend's, or with another account back to the splash.
class ClubhouseStateBehavior final : public AppStateBehavior {
 public:
  void OnEntry() override;
  void OnExit() override;

 private:
  void HandleLostConnection() override { _signalFinished(false); }

  Task<> EnterToLobbyHandler(Scenes::Clubhouse::Signals::EnterToLobbySignal signal);
  Task<> VisitFriendClubhouseHandler(Scenes::Clubhouse::Signals::VisitFriendClubhouseSignal signal);
  void SignedInClubhouseHandler() { Fire(Domain::AppTrigger::SignedIn); }

  /// That of the latest request in this visit.
  Report _signalFinished;
};

/// The clubhouse scene with a friend's services in its container.
class FriendClubhouseStateBehavior final : public AppStateBehavior {
 public:
  void OnEntry() override;

 private:
  Task<> EnterToClubhouseHandler(Scenes::Game::Signals::EnterToClubhouseSignal signal);
};

}  // namespace Plumtide::Services::AppStates::StateBehaviors
