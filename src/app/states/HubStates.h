#pragma once

#include "app/states/AppStateBehavior.h"
#include "clubhouse/ClubhouseSignals.h"
#include "game/round/RoundSignals.h"
#include "social/party/IFriendInviteManager.h"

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

/// The clubhouse scene with a friend's services in its container. It leads only home, also for a friend's invitation
/// that the player takes here: home first, and on from there into the host's lobby.
class FriendClubhouseStateBehavior final : public AppStateBehavior {
 public:
  void OnEntry() override;

 private:
  Task<> EnterToClubhouseHandler(Scenes::Game::Signals::EnterToClubhouseSignal signal);
  Task<> InviteAcceptedHandler(Services::Friends::FriendInvite::Signals::InviteAcceptedSignal signal);
};

}  // namespace Plumtide::Services::AppStates::StateBehaviors
