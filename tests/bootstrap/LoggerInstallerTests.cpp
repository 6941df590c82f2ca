/*
 * Checks where a logged error ends up: in a file on the device, and with a token also at the
 * remote log service. StartAndFail() points the settings at a local web server, installs and
 * starts the services and logs one error; the tests then read the log file or the requests the
 * server received.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bootstrap/LoggerInstaller.h"
#include "framework/core/CoreInstaller.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/messages/MessageManager.h"
#include "platform/container/Container.h"
#include "platform/json/ConfigAsset.h"
#include "platform/storage/Files.h"
#include "services/crashlytics/CrashlyticsManager.h"
#include "support/DataFolder.h"
#include "support/Frames.h"
#include "support/LogWatch.h"
#include "support/network/FakeWebServer.h"
#include "support/network/Loopback.h"
#include "support/stage/Headless.h"

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Plumtide::Scenes::Project;
using namespace CV::Framework::Core;
using testing::HasSubstr;

struct LoggerInstallerTest : testing::Test {
  // The body runs before any member is destroyed, so the services shut down while the server and
  // the data folder still exist. The overrides are cleared so that they do not reach the next
  // test.
  ~LoggerInstallerTest() override {
    Services->Dispose();
    ClearConfigOverrides();
  }

  void StartAndFail(std::string_view token) {
    // The settings are overridden before anything is installed, so the services cannot pick up the
    // original host or token.
    OverrideConfigAsset(RemoteLogSettingsAddress, "Host", fmt::format("127.0.0.1:{}", Service.Port()));
    OverrideConfigAsset(RemoteLogSettingsAddress, "Token", token);
    CV::Framework::Network::Messages::MessageInstaller::InstallBindings(*Services);
    LoggerInstaller::InstallBindings(*Services);
    Services->Bind<CV::Framework::Crashlytics::CrashlyticsManager>()
        .Only<CV::Framework::Crashlytics::ICrashlyticsManager>();
    CoreInstaller::InstallBindings(*Services);
    Services->Start();

    ExpectError("broken");
    CVLog::LogError(PTDLogType::Lobby, "broken");
    // Sending takes some frames after the error was logged.
    StepFrames(10);
  }

  DataFolder Data;
  Headless Network;
  FakeWebServer Service{Loopback::TrustedIdentity()};
  std::shared_ptr<Container> Services = Make<Container>();
};

TEST_F(LoggerInstallerTest, WithoutATokenTheLogStaysOnTheDevice) {
  StartAndFail("");

  const std::string log = Files::Read(Files::List(Data / "Logs", "--log.txt").at(0));
  // The level is padded to ten characters and a space follows, so eight spaces come after "Log"
  // and six after "Error".
  EXPECT_THAT(log, testing::StartsWith("2025-1-15 12-00-00.000 Log        Log Installed logger "));
  EXPECT_THAT(log, testing::EndsWith("\n2025-1-15 12-00-00.000 Error      Lobby broken\n"));
  EXPECT_TRUE(Service.Requests().empty());
}

TEST_F(LoggerInstallerTest, WithATokenAnErrorIsSentWithWhatLedToIt) {
  StartAndFail("abc");

  // The token is part of the path.
  const auto requests = Service.RequestsTo("/bulk/abc");
  // Stops the test here if the count is wrong, since the lines below read the first request.
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(requests[0].Headers.Get("X-LOGGLY-TAG"), "client");
  // One body carries both the earlier message and the error, each on a line of its own and with
  // spaces written as %20.
  EXPECT_THAT(requests[0].Body, AllOf(HasSubstr("Installed%20logger"), HasSubstr("\nlevel=Error&type=Lobby&")));
}

}  // namespace
}  // namespace Testing
