#pragma once

#include "framework/core/Namespaces.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::SharedModels::Login {

/// The states of the login flow. In SignedInGameServerIdle the client is signed in and ready.
enum class LoginState {
  Entry,
  Initialize,
  QueryPlatformConfig,
  ConnectedToGameServer,
  ConnectToGameServer,
  ConnectToGameServerFailed,
  QueryParams,
  CheckForStoredLoginCredentials,
  WaitForSignInWeb,
  SignInGameServer,
  SaveLoginCredentials,
  SignedInGameServerIdle,
  SignOutGameServer,
  QuerySuggestedRoom,
  WebLogin,
  GetRoomData,
  FacebookConnectedIdle,
  LoginWeb,
  FetchRemoteConfig,
  StartFastReconnect,
  FastReconnect,
  Disconnected,
};
DESCRIBE_ENUM(LoginState, Entry, Initialize, QueryPlatformConfig, ConnectedToGameServer, ConnectToGameServer,
              ConnectToGameServerFailed, QueryParams, CheckForStoredLoginCredentials, WaitForSignInWeb,
              SignInGameServer, SaveLoginCredentials, SignedInGameServerIdle, SignOutGameServer, QuerySuggestedRoom,
              WebLogin, GetRoomData, FacebookConnectedIdle, LoginWeb, FetchRemoteConfig, StartFastReconnect,
              FastReconnect, Disconnected)

/// How far the login flow has come, for every feature to read.
class ISharedLoginModel {
 public:
  virtual ~ISharedLoginModel() = default;
  virtual const ReactiveProperty<LoginState>& State() const = 0;
};

class SharedLoginModel final : public ISharedLoginModel {
 public:
  DESCRIBE_BASES(SharedLoginModel, ISharedLoginModel)

  const ReactiveProperty<LoginState>& State() const override { return _state; }
  /// For the login flow alone.
  void SetState(LoginState state) { _state = state; }

 private:
  ReactiveProperty<LoginState> _state{LoginState::Entry};
};

}  // namespace CV::Framework::SharedModels::Login
