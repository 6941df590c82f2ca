#pragma once

#include "app/states/IAppStateService.h"
#include "platform/container/Container.h"
#include "platform/scene/Scene.h"
#include "support/Frames.h"

namespace Testing {

using Plumtide::Services::AppStates::Domain::AppState;

/// What a test reads of the game that runs in its process: its services, its state and its player. What does not
/// happen in time throws.
class InGame {
 public:
  /// From the active scene, or else from the project.
  template <class T>
  static T& Get() {
    return *Platform::Scene::Active()->GetContainer()->Resolve<T>();
  }

  static AppState State();
  static void WaitForState(AppState state, Seconds limit = 20s);
  /// Until the game is connected to the server and signed in.
  static void WaitUntilOnline(Seconds limit = 30s);
  /// Of the player who is signed in.
  static int UserId();
};

}  // namespace Testing
