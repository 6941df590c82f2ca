#pragma once

#include <vector>

#include <gmock/gmock.h>

#include "accounts/login/ILoginManager.h"
#include "accounts/login/LoginFlowSignals.h"
#include "framework/core/shared/SharedLoginModel.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Container.h"
#include "support/server/TestServer.h"
#include "support/stage/StageTest.h"

namespace Testing {

using namespace CV;
using namespace CV::Framework::Core;
using namespace CV::Framework::Login;
using namespace CV::Framework::Login::Domain;
using namespace CV::Framework::Login::Login2;
using namespace CV::Framework::Login::Login2::Providers;
using namespace CV::Framework::Login::Login2::Signals;
using CV::Framework::Network::DisconnectReason;
using CV::Framework::SharedModels::Login::LoginState;

/// The client's accounts and network, without the rest of the game, in front of the local server.
class DeviceTest : public StageTest {
 protected:
  DeviceTest();
  ~DeviceTest() override;

  /// Starts the client, or ends it and starts it again on the same data folder.
  void Launch();
  /// Throws unless the login flow gets there.
  void Reach(LoginState state);
  void SignInAsGuest();
  void SignOut();

  template <class T>
  T& Get() {
    return *project->Resolve<T>();
  }
  ILoginManager& Manager() { return Get<ILoginManager>(); }
  LoginState State() { return *Get<CV::Framework::SharedModels::Login::ISharedLoginModel>().State(); }
  int UserId();

  TestServer server;
  std::shared_ptr<Container> project;
  /// Since the latest launch.
  std::vector<LoginState> visited;
  std::vector<std::string> errors;
  std::vector<LostConnectionToServerSignal> losses;
};

}  // namespace Testing
