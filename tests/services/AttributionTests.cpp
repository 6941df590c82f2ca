#include "framework/core/shared/UserSignals.h"
#include "platform/outside/AttributionService.h"
#include "platform/outside/PushService.h"
#include "services/attribution/AppsFlyerInitializer.h"
#include "services/notifications/NotificationAdapters.h"
#include "support/DataFolder.h"
#include "support/WireTest.h"

using CV::Framework::AppsflyerOneSignalIntegration::Integrators::AppsflyerOneSignalIntegrator;

namespace CV::Framework::Appsflyer {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::Pair;

struct Attribution : WireTest, DataFolder {
  void Start(bool withIntegrator) {
    // The instance itself is bound, so the object that the tests inspect is the one that the
    // initializer starts.
    Services->BindInstance(service);
    Services->Bind<AppsFlyerInitializer>().NonLazy();
    if (withIntegrator) Services->Bind<AppsflyerOneSignalIntegrator>().NonLazy();
    Services->Start();
  }

  std::shared_ptr<LocalAttributionService> service = std::make_shared<LocalAttributionService>();
};

/// With the integrator or without it, which only takes the decision over.
struct AttributionStart : Attribution, testing::WithParamInterface<bool> {};

TEST_P(AttributionStart, StartsOnceWithTheGamesApp) {
  Start(GetParam());
  EXPECT_EQ(service->Starts, 1);
  EXPECT_EQ(service->AppId, "plumtide.desktop");
  EXPECT_FALSE(service->AdditionalData);
}

INSTANTIATE_TEST_SUITE_P(ByWhom, AttributionStart, testing::Bool());

TEST_F(Attribution, WithThePushServiceItStartsWithTheDevicesPushId) {
  // These bindings have to come before Start, which starts the container; here they give the
  // integrator a push service to take the id from.
  Services->BindInstance(std::make_shared<Notifications::Settings::NotificationsSettings>(
      Notifications::Settings::NotificationsSettingsData()));
  Services->Bind<LocalPushService>();
  Services->Bind<Notifications::Factories::OneSignalNotificationsFactory>();
  Start(true);
  EXPECT_EQ(service->Starts, 1);
  const std::string pushId = Services->Resolve<LocalPushService>()->SubscriptionState().UserId;
  ASSERT_FALSE(pushId.empty());
  EXPECT_THAT(*service->AdditionalData, ElementsAre(Pair("onesignalCustomerId", pushId)));
}

TEST_F(Attribution, APushIdGoesAlongAndEachSignInNamesTheCustomer) {
  Start(true);
  Services->Resolve<IAppsFlyerInitializer>()->Init("push-1");
  EXPECT_THAT(*service->AdditionalData, ElementsAre(Pair("onesignalCustomerId", "push-1")));

  Signals->Send(UserIdentifiedSignal{.UserId = 7});
  Signals->Send(UserIdentifiedSignal{.UserId = 12});
  // The ids 7 and 12 are sent as numbers; the later one replaces the earlier and is held as the
  // text "12".
  EXPECT_EQ(service->CustomerUserId, "12");
}

}  // namespace
}  // namespace CV::Framework::Appsflyer
