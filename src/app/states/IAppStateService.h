#pragma once

#include "platform/reactive/ReactiveProperty.h"
#include "platform/reflection/Describe.h"

namespace Plumtide::Services::AppStates::Domain {

/// Where the player is. `FTUE` lasts through all the scenes of the tutorial; `Reconnect` only leads on to `Splash`.
enum class AppState {
  Entry,
  Splash,
  Preloading,
  Login,
  FTUE,
  Clubhouse,
  FriendClubhouse,
  Lobby,
  Game,
  ResultScreen,
  Reconnect,
};
DESCRIBE_ENUM(AppState, Entry, Splash, Preloading, Login, FTUE, Clubhouse, FriendClubhouse, Lobby, Game, ResultScreen,
              Reconnect)

}  // namespace Plumtide::Services::AppStates::Domain

namespace Plumtide::Services::AppStates {

/// Features only read the state. They ask for another scene with a signal, which the current state may honour.
class IAppStateService {
 public:
  virtual ~IAppStateService() = default;
  virtual const ReactiveProperty<Domain::AppState>& CurrentState() const = 0;
};

}  // namespace Plumtide::Services::AppStates
