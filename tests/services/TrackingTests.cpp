/*
 * Tests how the advertising id travels from the device's client through the manager to its reader,
 * and what is logged on the way. Tracking binds a fake device with a chosen id and starts the
 * Android manager, while the last test runs the project's own installer instead.
 */
#include <gtest/gtest.h>

#include "platform/outside/AdvertisingIdClient.h"
#include "services/tracking/AttInstaller.h"
#include "services/tracking/AttManager.h"
#include "support/Buses.h"
#include "support/LogWatch.h"

namespace Testing {
namespace {

using CV::Framework::AppTrackingTransparency::Android::Managers::AndroidAttManager;
using CV::Framework::AppTrackingTransparency::Core::AttStatus;
using CV::Framework::AppTrackingTransparency::Core::Managers::IAttManager;
using CV::Framework::AppTrackingTransparency::Core::Managers::UnsupportedPlatformAttManager;
using CV::Framework::Core::ApplicationInfo::AdvertisingIdProvider;

// Stands in for the platform's client. An empty Id means that the device gives none.
struct Device final : IAdvertisingIdClient {
  DESCRIBE_BASES(Device, IAdvertisingIdClient)
  std::optional<std::string> GetId() override { return Id; }
  std::optional<std::string> Id;
};

struct Tracking : testing::Test, Buses {
  // The id is set before the start, so the manager finds it whenever it first asks. The returned
  // reference relies on the container keeping the manager alive.
  IAttManager& StartWithId(std::optional<std::string> id) {
    const auto device = Make<Device>();
    device->Id = std::move(id);
    Services->BindInstance(device);
    Services->Bind<AdvertisingIdProvider>();
    Services->Bind<AndroidAttManager>();
    Services->Start();
    return *Services->Resolve<IAttManager>();
  }
};

TEST_F(Tracking, TheIdIsKeptButNeverLogged) {
  IAttManager& manager = StartWithId("38400000-8cf0");
  // Asking for permission does not change the status here, which stays NotDetermined.
  manager.RequestAtt();

  EXPECT_EQ(*manager.IdentifierForAdvertising(), "38400000-8cf0");
  EXPECT_EQ(*manager.Status(), AttStatus::NotDetermined);
  EXPECT_TRUE(WasLogged("IDFA: ***"));
  // Searching for the first part alone also catches an id that is logged in shortened form.
  EXPECT_FALSE(WasLogged("38400000"));
}

TEST_F(Tracking, ADeviceThatDoesNotTrackIsLogged) {
  // Announced before the start, since the error may be logged as soon as the manager runs.
  ExpectError("Android IDFA error: ");
  EXPECT_EQ(*StartWithId(std::nullopt).IdentifierForAdvertising(), std::nullopt);
}

// A desktop has no advertising id: the project gets the manager that does nothing, made at the start.
TEST_F(Tracking, TheProjectBindsThePlatformsManagerUnderItsInterfaceAlone) {
  Plumtide::Scenes::Project::AttInstaller::InstallBindings(*Services);
  Services->Start();
  EXPECT_TRUE(WasLogged("AttManger initialize."));
  const auto manager = Services->TryResolve<IAttManager>();
  ASSERT_NE(manager, nullptr);
  const IAttManager& made = *manager;
  EXPECT_EQ(typeid(made), typeid(UnsupportedPlatformAttManager));
  // Asking for the concrete class finds nothing, so callers have to go through the interface.
  EXPECT_EQ(Services->TryResolve<UnsupportedPlatformAttManager>(), nullptr);
  EXPECT_EQ(*manager->IdentifierForAdvertising(), std::nullopt);
}

}  // namespace
}  // namespace Testing
