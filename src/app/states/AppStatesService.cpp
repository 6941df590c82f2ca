/*
 * Builds the state machine of the application and starts it. Each state after Entry is given a
 * behaviour made by the factory and a list of the triggers that may leave it. A full round can run
 * from Entry through Splash, Preloading, Clubhouse, Lobby and Game to ResultScreen, and from there
 * back to Lobby or Clubhouse. A Reconnect trigger leads through the Reconnect state to Splash, so
 * start-up runs again from there.
 */
#include "app/states/AppStatesService.h"

#include "app/states/FTUEStateBehavior.h"
#include "app/states/HubStates.h"
#include "app/states/RoundStates.h"
#include "app/states/StartUpStates.h"
#include "framework/core/logging/PTDLogType.h"

using CV::Framework::Core::StateMachines::StateMachineExtensions::AssignBehavior;
using Plumtide::Services::AppStates::Domain::AppState;
using Plumtide::Services::AppStates::Domain::AppTrigger;
using Plumtide::Services::AppStates::StateBehaviors::ClubhouseStateBehavior;
using Plumtide::Services::AppStates::StateBehaviors::FriendClubhouseStateBehavior;
using Plumtide::Services::AppStates::StateBehaviors::FTUEStateBehavior;
using Plumtide::Services::AppStates::StateBehaviors::GameStateBehavior;
using Plumtide::Services::AppStates::StateBehaviors::LobbyStateBehavior;
using Plumtide::Services::AppStates::StateBehaviors::LoginStateBehavior;
using Plumtide::Services::AppStates::StateBehaviors::PreloadingStateBehavior;
using Plumtide::Services::AppStates::StateBehaviors::ReconnectStateBehavior;
using Plumtide::Services::AppStates::StateBehaviors::ResultStateBehavior;
using Plumtide::Services::AppStates::StateBehaviors::SplashStateBehavior;

namespace Plumtide::Services::AppStates {

void AppStatesService::Initialize() {
  Configure();
  // Subscribed after Configure, which creates the machine, and before the first trigger, so that
  // CurrentState also takes in the move from Entry to Splash.
  _machine->Transitioned.Subscribe(
      this, [this](const AppStateMachine::Transition& transition) { _currentState = transition.Destination; });
  _machine->Fire(AppTrigger::Initialized);
}

// Returns the state's configuration, so that the permitted triggers can be chained onto the call.
template <class TBehavior>
AppStateMachine::StateConfiguration& AppStatesService::Configure(AppState state) {
  return AssignBehavior(_machine->Configure(state), _stateBehaviorFactory->CreateBehavior<TBehavior>());
}

void AppStatesService::Configure() {
  _machine = Make<AppStateMachine>(AppState::Entry);
  // The factory is given the machine before the first CreateBehavior call below.
  _stateBehaviorFactory->Initialize(*_machine);
  _machine->Transitioned.Subscribe(this, [](const AppStateMachine::Transition& transition) {
    CVLog::Log(PTDLogType::AppStateMachine, "OnTransitioned: {0} -> {1} via {2}()", transition.Source,
               transition.Destination, transition.Trigger);
  });

  // Entry has no behaviour; it is just the place from which Initialized starts the machine.
  _machine->Configure(AppState::Entry).Permit(AppTrigger::Initialized, AppState::Splash);
  Configure<SplashStateBehavior>(AppState::Splash).Permit(AppTrigger::SplashFinished, AppState::Preloading);
  // The fork of start-up: GameLoaded goes straight to Game, past Clubhouse and Lobby.
  Configure<PreloadingStateBehavior>(AppState::Preloading)
      .Permit(AppTrigger::Reconnect, AppState::Reconnect)
      .Permit(AppTrigger::Login, AppState::Login)
      .Permit(AppTrigger::ClubhouseLoaded, AppState::Clubhouse)
      .Permit(AppTrigger::GameLoaded, AppState::Game)
      .Permit(AppTrigger::FTUE, AppState::FTUE);
  Configure<ReconnectStateBehavior>(AppState::Reconnect).Permit(AppTrigger::Reconnected, AppState::Splash);
  // SignedIn goes back to Preloading, from where the way on is chosen afresh.
  Configure<LoginStateBehavior>(AppState::Login)
      .Permit(AppTrigger::Reconnect, AppState::Reconnect)
      .Permit(AppTrigger::ClubhouseLoaded, AppState::Clubhouse)
      .Permit(AppTrigger::SignedIn, AppState::Preloading)
      .Permit(AppTrigger::FTUE, AppState::FTUE);
  Configure<FTUEStateBehavior>(AppState::FTUE)
      .Permit(AppTrigger::Reconnect, AppState::Reconnect)
      .Permit(AppTrigger::SignedIn, AppState::Preloading)
      .Permit(AppTrigger::ClubhouseLoaded, AppState::Clubhouse);
  // Here SignedIn leads to Splash, one step earlier than from Login or FTUE, where it leads to
  // Preloading.
  Configure<ClubhouseStateBehavior>(AppState::Clubhouse)
      .Permit(AppTrigger::Reconnect, AppState::Reconnect)
      .Permit(AppTrigger::LobbyLoaded, AppState::Lobby)
      .Permit(AppTrigger::SignedIn, AppState::Splash)
      .Permit(AppTrigger::FriendClubhouseLoaded, AppState::FriendClubhouse);
  // Entered from Clubhouse alone and left to it or to Reconnect, so the way to a lobby passes
  // through Clubhouse.
  Configure<FriendClubhouseStateBehavior>(AppState::FriendClubhouse)
      .Permit(AppTrigger::Reconnect, AppState::Reconnect)
      .Permit(AppTrigger::ClubhouseLoaded, AppState::Clubhouse);
  Configure<LobbyStateBehavior>(AppState::Lobby)
      .Permit(AppTrigger::ClubhouseLoaded, AppState::Clubhouse)
      .Permit(AppTrigger::Reconnect, AppState::Reconnect)
      .Permit(AppTrigger::GameLoaded, AppState::Game);
  Configure<GameStateBehavior>(AppState::Game)
      .Permit(AppTrigger::LobbyLoaded, AppState::Lobby)
      .Permit(AppTrigger::Reconnect, AppState::Reconnect)
      .Permit(AppTrigger::ClubhouseLoaded, AppState::Clubhouse)
      .Permit(AppTrigger::GameEnded, AppState::ResultScreen);
  // Entered through GameEnded from Game. GameLoaded is not permitted here, so another game starts
  // by way of another state, such as Lobby.
  Configure<ResultStateBehavior>(AppState::ResultScreen)
      .Permit(AppTrigger::ClubhouseLoaded, AppState::Clubhouse)
      .Permit(AppTrigger::Reconnect, AppState::Reconnect)
      .Permit(AppTrigger::LobbyLoaded, AppState::Lobby);
}

}  // namespace Plumtide::Services::AppStates
