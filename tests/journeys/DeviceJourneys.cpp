#include "platform/host/Application.h"
#include "platform/outside/LocalNotifications.h"
#include "platform/storage/Files.h"
#include "platform/text/Strings.h"
#include "profile/player/IPTDProfileModel.h"
#include "server/analytics/Reports.h"
#include "support/journey/Journey.h"

namespace Testing {
namespace {

using Device = Journey;

TEST_F(Device, ThePlayersLoadingIsReportedAndThePushIdLinkedAndALeavingPlayerIsRemindedToReturn) {
  Arrive();
  const Path reports = data / "server" / Plumtide::Server::Reports::FileName;
  ASSERT_TRUE(StepUntil([&] {
    return Files::Exists(reports) && Contains(Files::Read(reports), R"("eventType":"appLoadingClubhouseScreen")");
  }));
  // A new guest comes to the clubhouse without the login screen.
  for (const char* step : {"appLoadingSplashScreen", "appLoadingPreloadingScreen"}) {
    EXPECT_TRUE(Contains(Files::Read(reports), step)) << step;
  }
  ASSERT_TRUE(StepUntil([&] { return server.AccountOf(UserId()).ExternalIdentifiers.contains("oneSignal"); }));

  const auto& device = Get<Platform::LocalNotifications>();
  EXPECT_TRUE(device.Scheduled().empty());
  Application::PauseChanged().Raise(true);
  // Two reminders, and one for the energy while it is low.
  const bool energyLow = *Get<Plumtide::IPTDProfileModel>().Energy() < 40;
  EXPECT_EQ(device.Scheduled().size(), energyLow ? 3U : 2U);
  Application::PauseChanged().Raise(false);
  EXPECT_TRUE(device.Scheduled().empty());
}

}  // namespace
}  // namespace Testing
