/*
 * Checks two proxies that turn signals into web requests: one asks for the rewards of a video
 * placement, the other looks up and links push ids. Each test scripts the replies of a fake web
 * API, sends a request signal and checks the answering signal, the log or the fields that were
 * sent.
 */
#include <gmock/gmock.h>

#include "framework/core/features/FeaturesConfig.h"
#include "services/advertising/RewardedVideoProxy.h"
#include "services/notifications/ExternalIdentifiers.h"
#include "support/Frames.h"
#include "support/LogWatch.h"
#include "support/network/WebApi.h"

using CV::Framework::Notifications::Proxy::ExternalIdentifiersRequest;
using CV::Framework::Notifications::Proxy::UsersByExternalIdentifiersRequest;

namespace CV::Framework {
namespace {

using namespace Testing;
using testing::ElementsAre;

// The user id 7 set here is the one in the paths that the tests script, so the two have to change
// together.
struct DeviceProxyTest : WebApiTest {
  DeviceProxyTest() {
    FeaturesConfig::Init({}, NonExistentFeatureHandling::Enabled);
    Services->Bind<Advertising::RewardedVideoProxy>();
    Services->Bind<Notifications::Proxy::ExternalIdentifiersProxy>();
    Services->Start();
    Auth().SetAuthData(7, "secret");
  }
};

TEST_F(DeviceProxyTest, APlacementRestsByItsFirstRewardAfterAVideoOrUntilItIsOffered) {
  using namespace Advertising;
  const std::string body =
      R"({"rewards":[{"id":1,"rewardType":"Coins","rewardValue":50,"availableIn":12,"defaultCooldown":300},)"
      R"({"id":2,"rewardType":"Energy","rewardValue":1,"availableIn":99,"defaultCooldown":999}]})";
  // Three replies for three requests, used in order: two with rewards and one with an empty list.
  web.On("/users/7/rewards/video", {{.Body = body}, {.Body = body}, {.Body = R"({"rewards":[]})"}});
  const auto before = Ask<GetRewardInfoResponse>(GetRewardInfoRequest{.RewardedVideoPlacementName = "coins"});
  EXPECT_EQ(web.Requests().back().Field("placementID"), "coins");
  EXPECT_TRUE(before.Success);
  EXPECT_EQ(before.PlacementName, "coins");
  // The cooldown comes from the first reward alone: its availableIn of 12 before a video and its
  // defaultCooldown of 300 after one. The 99 and 999 of the second reward must not show up. With
  // no rewards the cooldown is 0.
  EXPECT_EQ(before.Cooldown, 12);
  EXPECT_EQ(before.Rewards->size(), 2U);
  EXPECT_EQ(Ask<GetRewardInfoResponse>(GetRewardInfoRequest{.AfterWatchingVideo = true}).Cooldown, 300);
  EXPECT_EQ(Ask<GetRewardInfoResponse>(GetRewardInfoRequest()).Cooldown, 0);
}

TEST_F(DeviceProxyTest, ThePushIdIsLookedUpWithoutATokenAndLinkedWithOne) {
  using namespace Notifications;
  web.On("/externalidentifier/push-1/party/oneSignal/usernames", {{.Body = R"({"Known":true,"Usernames":["Nell"]})"}});
  const auto found = Ask<Notifications::Signals::GetUsersByExternalIdSuccessSignal>(
      UsersByExternalIdentifiersRequest{.Identifier = "push-1"});
  EXPECT_THAT(*found.Usernames, ElementsAre("Nell"));

  web.On("/users/7/externalIdentifiers/oneSignal", {{.Body = R"({"Result":true})"}});
  // Linking is confirmed here by a log line, so the test steps until that appears before it reads
  // the last request.
  Signals->Send(ExternalIdentifiersRequest{.Identifier = "push-1"});
  ASSERT_TRUE(StepUntil([] { return WasLogged("OnExternalIdentifiersRequestSucceed result: true"); }));
  EXPECT_EQ(web.Requests().back().Field("identifier"), "push-1");
}

}  // namespace
}  // namespace CV::Framework
