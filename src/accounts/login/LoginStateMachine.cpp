/*
 * Builds the transition table of the login flow and attaches behaviours to the states that do
 * work. The usual path runs from Entry through Initialize, FetchRemoteConfig and WebLogin to the
 * room queries, then through ConnectToGameServer, QueryParams and SignInGameServer to
 * SignedInGameServerIdle. Failures gather in ConnectToGameServerFailed, while a lost connection
 * may take the shorter way through Disconnected and the fast reconnect states. Substates share the
 * permits of their parent, and a guard sends a Facebook link to an end state of its own.
 */
#include "accounts/login/LoginStateMachine.h"

#include "accounts/login/states/GameServerStates.h"
#include "accounts/login/states/ReconnectStates.h"
#include "accounts/login/states/RoomStates.h"
#include "accounts/login/states/WebLoginStates.h"

using CV::Framework::Core::StateMachines::StateMachineExtensions::AssignBehavior;

namespace CV::Framework::Login::Login2 {
namespace {

using State = LoginState;
using Trigger = LoginTrigger;

struct Builder {
  template <class Behavior>
  LoginStateMachine::StateConfiguration& Configure(State state) const {
    return AssignBehavior(Machine.Configure(state), Factory.CreateBehavior<Behavior>());
  }

  LoginStateMachine& Machine;
  LoginStateBehaviorFactory& Factory;
};

void ConfigureStart(const Builder& states) {
  states.Machine.Configure(State::Entry).Permit(Trigger::Initialize, State::Initialize);
  states.Configure<InitializationStateBehavior>(State::Initialize)
      .Permit(Trigger::FetchRemoteConfig, State::FetchRemoteConfig);
  states.Configure<FetchRemoteConfigStateBehavior>(State::FetchRemoteConfig).Permit(Trigger::LoginWeb, State::WebLogin);
}

void ConfigureWebLogin(const Builder& states, const LoginStateMachine::Guard& isLinking) {
  // The lambdas keep this pointer and not the Builder, which is gone once ConfigureLoginStates
  // returns. The machine must therefore stay where it is.
  LoginStateMachine* machine = &states.Machine;
  const auto restoreSignIn = [machine, isLinking] {
    // Linking enters SaveLoginCredentials from SignedInGameServerIdle, and with it the parent
    // WebLogin. Restoring a stored sign-in at that point would pull the flow away from saving the
    // new one.
    if (!isLinking()) machine->Fire(Trigger::TryRestoreSignIn);
  };
  machine->Configure(State::WebLogin)
      .OnEntry({machine, restoreSignIn})
      .Permit(Trigger::TryRestoreSignIn, State::CheckForStoredLoginCredentials);
  states.Configure<CheckForStoredLoginCredentialsStateBehavior>(State::CheckForStoredLoginCredentials)
      .SubstateOf(State::WebLogin)
      .Permit(Trigger::LoginWeb, State::LoginWeb)
      .Permit(Trigger::WaitForLoginCredentials, State::WaitForSignInWeb);
  states.Configure<LoginWebStateBehavior>(State::LoginWeb)
      .SubstateOf(State::WebLogin)
      .Permit(Trigger::Initialize, State::Initialize)
      .Permit(Trigger::GetRoomData, State::GetRoomData)
      .Permit(Trigger::ConnectToGameServerFailed, State::ConnectToGameServerFailed);
  states.Configure<WaitForSignInStateBehavior>(State::WaitForSignInWeb)
      .SubstateOf(State::WebLogin)
      .Permit(Trigger::SaveLoginCredentials, State::SaveLoginCredentials);
  // The two guards are opposites, so GetRoomData has exactly one target: FacebookConnectedIdle
  // while linking, and the room queries otherwise.
  states.Configure<SaveLoginCredentialsStateBehavior>(State::SaveLoginCredentials)
      .SubstateOf(State::WebLogin)
      .PermitIf(Trigger::GetRoomData, State::GetRoomData, {machine, [isLinking] { return !isLinking(); }})
      .PermitIf(Trigger::GetRoomData, State::FacebookConnectedIdle, isLinking);
}

void ConfigureRoomQueries(const Builder& states) {
  LoginStateMachine* machine = &states.Machine;
  // Serves as the parent of the two queries and moves straight on to the first. The step from one
  // query to the other stays inside it, so the entry action does not run again.
  machine->Configure(State::GetRoomData)
      .OnEntry({machine, [machine] { machine->Fire(Trigger::QueryPlatformConfig); }})
      .Permit(Trigger::QueryPlatformConfig, State::QueryPlatformConfig);
  states.Configure<QueryPlatformConfigStateBehavior>(State::QueryPlatformConfig)
      .SubstateOf(State::GetRoomData)
      .Permit(Trigger::QuerySuggestedRoom, State::QuerySuggestedRoom)
      .Permit(Trigger::ConnectToWebFailed, State::ConnectToGameServerFailed);
  states.Configure<QuerySuggestedRoomStateBehavior>(State::QuerySuggestedRoom)
      .SubstateOf(State::GetRoomData)
      .Permit(Trigger::ConnectToGameServer, State::ConnectToGameServer)
      .Permit(Trigger::ConnectToWebFailed, State::ConnectToGameServerFailed);
}

void ConfigureConnection(const Builder& states) {
  // Not a substate of ConnectedToGameServer, so it needs its own exits for a disconnect and a
  // failure. The SignIn trigger passes over QueryParams.
  states.Configure<ConnectToGameServerStateBehavior>(State::ConnectToGameServer)
      .Permit(Trigger::QueryParams, State::QueryParams)
      .Permit(Trigger::SignIn, State::SignInGameServer)
      .Permit(Trigger::Disconnect, State::Disconnected)
      .Permit(Trigger::ConnectToGameServerFailed, State::ConnectToGameServerFailed);
  // Reconnect starts the whole flow over, while WaitForLoginCredentials goes to the web sign-in.
  states.Configure<HandleConnectionFailureResponse>(State::ConnectToGameServerFailed)
      .Permit(Trigger::Reconnect, State::Initialize)
      .Permit(Trigger::WaitForLoginCredentials, State::WaitForSignInWeb);
  states.Configure<DisconnectedStateBehavior>(State::Disconnected)
      .Permit(Trigger::ConnectToGameServerFailed, State::ConnectToGameServerFailed)
      .Permit(Trigger::StartFastReconnect, State::StartFastReconnect);
  // No transition leads here directly. It holds the two exits that QueryParams, SignInGameServer
  // and SignedInGameServerIdle share, so that a lost connection is handled alike in all three.
  states.Configure<ConnectedToGameServerStateBehavior>(State::ConnectedToGameServer)
      .Permit(Trigger::ConnectToGameServerFailed, State::ConnectToGameServerFailed)
      .Permit(Trigger::Disconnect, State::Disconnected);
  // Returns to ConnectToGameServer without the web login and the room queries, so it relies on
  // what an earlier pass has gathered.
  states.Configure<FastReconnectStateBehavior>(State::FastReconnect)
      .Permit(Trigger::ConnectToGameServer, State::ConnectToGameServer)
      .Permit(Trigger::ConnectToGameServerFailed, State::ConnectToGameServerFailed);
  states.Configure<WaitingForFastReconnectStateBehavior>(State::StartFastReconnect)
      .Permit(Trigger::FastReconnect, State::FastReconnect);
}

void ConfigureSession(const Builder& states) {
  states.Configure<QueryParamsStateBehavior>(State::QueryParams)
      .SubstateOf(State::ConnectedToGameServer)
      .Permit(Trigger::SignIn, State::SignInGameServer);
  states.Configure<SignInGameServerStateBehavior>(State::SignInGameServer)
      .SubstateOf(State::ConnectedToGameServer)
      .Permit(Trigger::SignedInGameServer, State::SignedInGameServerIdle);
  // SaveLoginCredentials is permitted here for linking Facebook, which LoginManager::FbLogin marks
  // while in this state.
  states.Machine.Configure(State::SignedInGameServerIdle)
      .SubstateOf(State::ConnectedToGameServer)
      .Permit(Trigger::SignOutGameServer, State::SignOutGameServer)
      .Permit(Trigger::SaveLoginCredentials, State::SaveLoginCredentials);
  states.Configure<SignOutGameServerStateBehavior>(State::SignOutGameServer)
      .Permit(Trigger::Reconnect, State::Initialize);
  // A finished link rests here until Connect or Reconnect of the manager sends the flow through
  // Initialize again.
  states.Machine.Configure(State::FacebookConnectedIdle).Permit(Trigger::Reconnect, State::Initialize);
}

}  // namespace

void ConfigureLoginStates(LoginStateMachine& machine, LoginStateBehaviorFactory& factory,
                          const LoginStateMachine::Guard& isLinkingFacebook) {
  // Has to come first, because the calls below make the factory create behaviours for this
  // machine.
  factory.Initialize(machine);
  const Builder states{machine, factory};
  ConfigureStart(states);
  ConfigureWebLogin(states, isLinkingFacebook);
  ConfigureRoomQueries(states);
  ConfigureConnection(states);
  ConfigureSession(states);
}

}  // namespace CV::Framework::Login::Login2
