#pragma once

#include "app/states/AppStateMachine.h"

namespace Plumtide::Services::AppStates {

using Domain::AppState;

/// The game's main loop: it owns the machine that decides which scene the player is in, and starts it at the splash.
class AppStatesService final : public Object, public IAppStateService, public IInitializable {
 public:
  DESCRIBE_BASES(AppStatesService, IAppStateService)

  void Initialize() override;
  const ReactiveProperty<AppState>& CurrentState() const override { return _currentState; }

 private:
  void Configure();

  template <class TBehavior>
  AppStateMachine::StateConfiguration& Configure(AppState state);

  Inject<AppStateBehaviorFactory> _stateBehaviorFactory;
  std::shared_ptr<AppStateMachine> _machine;
  ReactiveProperty<AppState> _currentState{AppState::Entry};
};

}  // namespace Plumtide::Services::AppStates
