/*
 * Base fixture that runs the game's services against a test server of its own and hands each test
 * a session already signed in as a guest. The constructor points the configuration at the server,
 * starts the project, connects, and creates the guest once the login waits for one. Tests then
 * reach the services through Get.
 */
#pragma once

#include <gmock/gmock.h>

#include "accounts/login/ILoginManager.h"
#include "bootstrap/GlobalInstaller.h"
#include "framework/core/shared/IUserModel.h"
#include "framework/core/shared/SharedLoginModel.h"
#include "net/connection/NetworkConfig.h"
#include "platform/json/ConfigAsset.h"
#include "support/server/TestServer.h"
#include "support/stage/StageTest.h"

namespace Testing {

using namespace CV::Framework::Core;
using CV::Framework::SharedModels::Login::LoginState;

/// The game's services without its scenes, signed in as a guest at the local server.
class SignedInTest : public StageTest {
 protected:
  using ILoginManager = CV::Framework::Login::Login2::ILoginManager;

  SignedInTest() {
    // The overrides come before StartProject, so that the services find the local addresses when
    // they start.
    OverrideConfigAsset("Framework/Configs/Login/ConnectionConfig", "_webApiEndpoint", server->WebUrl());
    OverrideConfigAsset(Nio::NetworkConfig::AssetAddress, "OverrideWsTemplate", true);
    OverrideConfigAsset(Nio::NetworkConfig::AssetAddress, "OverridenWsTemplate", server->SocketTemplate());
    project = &Plumtide::StartProject();
    Get<ILoginManager>().Connect();
    Reach(LoginState::WaitForSignInWeb);
    Get<ILoginManager>().CreateGuestUser("");
    Reach(LoginState::SignedInGameServerIdle);
  }
  ~SignedInTest() override { ClearConfigOverrides(); }

  template <class T>
  T& Get() {
    return *project->Resolve<T>();
  }

  // A timeout leaves only this function, but it counts as a fatal failure, and after one in the
  // constructor gtest does not run the test body.
  void Reach(LoginState state) {
    ASSERT_TRUE(
        StepUntil([&] { return *Get<CV::Framework::SharedModels::Login::ISharedLoginModel>().State() == state; }));
  }

  TestServer server;
  // Null until StartProject has returned, so Get must not be called earlier.
  Container* project = nullptr;
};

}  // namespace Testing
