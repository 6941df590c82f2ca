/*
 * Checks which dialog the player sees when the connection is refused or lost, and when its button
 * asks for a reconnect. Tests send login and network signals or bus messages to the controller,
 * read the screen through Dialog() and tap the button. The reconnect signals that follow are
 * recorded by the fixture and counted at the end.
 */
#include "accounts/login/LoginFlowSignals.h"
#include "app/connection/ConnectionController.h"
#include "engine/connection/ProjectSignals.h"
#include "engine/connection/ServerBusMessages.h"
#include "framework/core/shared/SharedLoginModel.h"
#include "net/connection/ConnectionSignals.h"
#include "ui/SharedUiTest.h"

using CV::Framework::Login::Login2::Signals::LostConnectionToServerSignal;
using CV::Framework::SharedModels::Login::LoginState;
using CV::Framework::SharedModels::Login::SharedLoginModel;
using Plumtide::PlatformClient::Messages::Sync::Common::ServerLostConnectionToBankSync;
using Plumtide::PlatformClient::Messages::Sync::Common::ServerRestoredConnectionToBankSync;
using Plumtide::Scenes::Project::Signals::ReconnectSignal;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Plumtide::Scenes::Project;
using namespace CV::Framework::Login;

class ConnectionDialogs : public SharedUiTest {
 protected:
  ConnectionDialogs() {
    Services->Bind<SharedLoginModel>();
    Services->Bind<ConnectionController>();
    Enter();
  }

  /// The title and texts of the dialog that is on the screen after a while.
  std::string Dialog() {
    // Gives a dialog time to open or close before the screen is read. An empty text means that
    // none is there.
    StepFor(1s);
    return player.Sees("dialog") ? player.TextOf("dialog") : "";
  }

  // The old scene and its window manager are fetched before Enter(), since afterwards the new
  // scene is the active one. The old windows close only once the new scene stands, so for a moment
  // both scenes exist.
  void ChangeScene() {
    const Ref<Scene> old = Scene::Active();
    const auto windows = Resolve<IWindowManager>();
    Enter();
    windows->CloseWindows(false);
    old->Unload();
  }

  // Refers to the live record, so its size grows as signals arrive. Members are initialized before
  // the constructor's body, so recording begins before the scene is entered.
  const std::vector<ReconnectSignal>& reconnects = Record<ReconnectSignal>();
};

TEST_F(ConnectionDialogs, EachRefusalHasItsTextsAndItsButtonReconnects) {
  // The first row spells out the tuple type, which the braces of the other rows then take on.
  for (const auto& [code, message, button] : {std::tuple{1, "could not let you in", "Log in"},
                                              {4, "has been blocked", "Try again"},
                                              {10, "cannot reach the clubhouse", "Try again"},
                                              {1010, "session has run out", "Log in"}}) {
    Signals->Send(LostConnectionToServerSignal{.LoginFailedReason = LoginFailedReason(code)});
    // The failed connection follows the refusal at once and must not add a dialog of its own:
    // after a single tap the screen is expected to be empty.
    Signals->SendEmpty<CV::Framework::PlatformNetClient::ConnectionFailedSignal>();
    EXPECT_THAT(Dialog(), testing::AllOf(testing::HasSubstr(message), testing::HasSubstr(button)));
    player.Tap("dialog/first");
    EXPECT_EQ(Dialog(), "");
  }
  EXPECT_EQ(reconnects.size(), 4u);
}

TEST_F(ConnectionDialogs, ALostConnectionInsistsAcrossScenesUntilItIsAnswered) {
  const LostConnectionToServerSignal lost{.DisconnectReason = DisconnectReason::LoggedInOnAnotherDevice};
  Signals->Send(lost);
  Dialog();
  ChangeScene();
  EXPECT_THAT(Dialog(), testing::HasSubstr("another device"));
  // Good news about the bank may close the bank's own dialog, but not this one.
  Messages->Send(ServerRestoredConnectionToBankSync());
  EXPECT_THAT(Dialog(), testing::HasSubstr("another device"));
  player.Tap("dialog/first");
  EXPECT_EQ(Dialog(), "");
  // The login state is not a failed one here, so the tap only closes the dialog.
  EXPECT_EQ(reconnects.size(), 0u) << "the login has moved on by itself";

  // With the login in a failed state, the same dialog's button has to send the reconnect.
  Resolve<SharedLoginModel>()->SetState(LoginState::ConnectToGameServerFailed);
  Signals->Send(lost);
  player.Tap("dialog/first");
  EXPECT_EQ(reconnects.size(), 1u);
}

TEST_F(ConnectionDialogs, TheBanksDialogNeverStandsInTheWay) {
  const auto loseBank = [this] {
    Messages->Send(ServerLostConnectionToBankSync());
    EXPECT_THAT(Dialog(), testing::HasSubstr("short break"));
  };
  loseBank();
  Messages->Send(ServerRestoredConnectionToBankSync());
  EXPECT_EQ(Dialog(), "");

  loseBank();
  ChangeScene();
  // The bank is reported lost a second time in the new scene, after the first dialog went with the
  // old one.
  loseBank();

  Signals->Send(LostConnectionToServerSignal());
  player.Tap("dialog/first");
  // One tap must clear the screen: no bank dialog may be left waiting behind the one for the lost
  // connection.
  EXPECT_EQ(Dialog(), "");
}

TEST_F(ConnectionDialogs, AtTheEndNothingOpensADialogAnyMore) {
  // After this the controller must react to neither signals nor bus messages, so every kind used
  // above is sent once more.
  Services->Resolve<ConnectionController>()->Dispose();
  Messages->Send(ServerLostConnectionToBankSync());
  Signals->SendEmpty<CV::Framework::PlatformNetClient::ConnectionFailedSignal>();
  Signals->Send(LostConnectionToServerSignal{.LoginFailedReason = LoginFailedReason(1)});
  Signals->Send(LostConnectionToServerSignal());
  EXPECT_EQ(Dialog(), "");
  EXPECT_EQ(reconnects.size(), 0u);
}

}  // namespace
}  // namespace Testing
