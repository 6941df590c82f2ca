#pragma once

#include <functional>
#include <optional>

#include <gmock/gmock.h>

#include "app/states/IAppStateService.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Container.h"
#include "platform/host/Stage.h"
#include "support/DataFolder.h"
#include "support/LogWatch.h"
#include "support/server/TestServer.h"
#include "support/stage/Headless.h"
#include "support/stage/Player.h"

namespace Testing {

using Plumtide::Services::AppStates::AppState;

/// The whole game on a new device, the local server, and a player in front of the window. What does not happen in
/// time throws, which ends the test.
class Journey : public testing::Test {
 protected:
  using Overrides = std::function<void(Container&)>;

  ~Journey() override;

  /// Starts the game. What `overrides` binds takes the place of the game's own services.
  void Launch(const Overrides& overrides = {});
  /// Starts the game, and waits until the player is in the clubhouse and may ask for another scene.
  void Arrive(const Overrides& overrides = {});
  /// Ends the game. The device keeps its data for the next launch.
  void Quit();

  AppState State() const;
  void WaitForState(AppState state, Seconds limit = 20s) const;
  void WaitUntilOnline() const;
  /// Of the player who is signed in.
  int UserId() const;

  /// From the active scene, or else from the project.
  template <class T>
  static T& Get() {
    return *ActiveContainer().Resolve<T>();
  }

  template <class T>
  static void Send(const T& signal = {}) {
    Get<CV::Framework::Core::ISignalSender>().Send(signal);
  }

  /// Off, the window is drawn only for a screenshot, which makes the steps cheap.
  bool drawsFrames = false;
  DataFolder data;
  Headless headless;
  TestServer server;
  Player player;

 private:
  static Container& ActiveContainer();

  std::optional<Stage> _stage;
  /// The server's, which stay the same when it is started again.
  const std::string _webUrl = server->WebUrl();
  const std::string _socketTemplate = server->SocketTemplate();
};

}  // namespace Testing
