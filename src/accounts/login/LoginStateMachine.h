/*
 * Defines the triggers that login states fire and the state chart, keyed by login state and
 * trigger, that reacts to them. A behaviour fires a trigger, and the transitions that
 * ConfigureLoginStates gives the machine decide where it leads.
 */
#pragma once

#include "framework/core/shared/SharedLoginModel.h"
#include "framework/core/states/StateBehavior.h"

namespace CV::Framework::Login::Login2 {

using SharedModels::Login::LoginState;

enum class LoginTrigger {
  Initialize,
  QueryPlatformConfig,
  ConnectToGameServer,
  ConnectToGameServerFailed,
  QueryParams,
  TryRestoreSignIn,
  WaitForLoginCredentials,
  SignIn,
  SaveLoginCredentials,
  SignedInGameServer,
  SignOutGameServer,
  // The explicit numbers leave gaps: counting on from SignOutGameServer at 10 would make this 11,
  // and FetchRemoteConfig would follow GetRoomData as 16.
  Reconnect = 12,
  QuerySuggestedRoom,
  LoginWeb,
  GetRoomData,
  FetchRemoteConfig = 17,
  ConnectToWebFailed,
  StartFastReconnect,
  FastReconnect,
  Disconnect,
};
// This list is kept by hand, so a trigger added to the enum has to be added here too.
DESCRIBE_ENUM(LoginTrigger, Initialize, QueryPlatformConfig, ConnectToGameServer, ConnectToGameServerFailed,
              QueryParams, TryRestoreSignIn, WaitForLoginCredentials, SignIn, SaveLoginCredentials, SignedInGameServer,
              SignOutGameServer, Reconnect, QuerySuggestedRoom, LoginWeb, GetRoomData, FetchRemoteConfig,
              ConnectToWebFailed, StartFastReconnect, FastReconnect, Disconnect)

using LoginStateMachine = StateChart<LoginState, LoginTrigger>;
// Adds no members, but is a type of its own: ConfigureLoginStates does not accept the bare
// template instance.
class LoginStateBehaviorFactory final : public StateMachines::StateBehaviorFactory<LoginState, LoginTrigger> {};

/// Gives the machine its states, their transitions and their behaviours.
void ConfigureLoginStates(LoginStateMachine& machine, LoginStateBehaviorFactory& factory,
                          const LoginStateMachine::Guard& isLinkingFacebook);

}  // namespace CV::Framework::Login::Login2
