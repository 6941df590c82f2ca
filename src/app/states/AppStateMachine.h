#pragma once

#include "app/states/IAppStateService.h"
#include "framework/core/states/StateBehavior.h"

namespace Plumtide::Services::AppStates::Domain {

/// A trigger that names a scene is fired once that scene is loaded.
enum class AppTrigger {
  Initialized,
  SplashFinished,
  Login,
  Reconnect,
  Reconnected,
  ClubhouseLoaded,
  LobbyLoaded,
  FriendClubhouseLoaded,
  GameLoaded,
  GameEnded,
  FTUE,
  SignedIn,
};
DESCRIBE_ENUM(AppTrigger, Initialized, SplashFinished, Login, Reconnect, Reconnected, ClubhouseLoaded, LobbyLoaded,
              FriendClubhouseLoaded, GameLoaded, GameEnded, FTUE, SignedIn)

}  // namespace Plumtide::Services::AppStates::Domain

namespace Plumtide::Services::AppStates {

using Domain::AppState;
using Domain::AppTrigger;

using AppStateMachine = StateChart<AppState, AppTrigger>;
using AppStateBehaviorFactory = StateMachines::StateBehaviorFactory<AppState, AppTrigger>;

}  // namespace Plumtide::Services::AppStates
