/*
 * Sends friend and gift requests as signals and checks both ends: the fields that reach the web
 * API and the response that comes back. A test first sets the answers for a path, then asks, then
 * looks at the last recorded request. Where errors are expected, they are announced before the
 * request that logs them.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "framework/core/features/FeaturesConfig.h"
#include "net/connection/ConnectionSignals.h"
#include "social/friends/FriendListProxy.h"
#include "social/gifts/GiftProxy.h"
#include "social/gifts/GiftSignals.h"
#include "support/Frames.h"
#include "support/LogWatch.h"
#include "support/network/WebApi.h"

namespace CV::Framework {
namespace {

using namespace Friends;
using namespace Gifts;
using namespace Testing;
using testing::SizeIs;

struct SocialProxyTest : WebApiTest {
  SocialProxyTest() {
    // No feature is configured, and unknown ones count as enabled, so the proxies are not switched
    // off by a missing entry.
    FeaturesConfig::Init({}, NonExistentFeatureHandling::Enabled);
    Services->Bind<FriendListProxy>();
    Services->Bind<GiftProxy>();
    Services->Start();
    // User id 7 is what the paths such as /users/7/gifts are built from.
    Auth().SetAuthData(7, "secret");
  }
};

TEST_F(SocialProxyTest, ASearchKeepsTheGapsOfItsAnswer) {
  web.On("/users", {{.Body = R"({"users":[{"id":1,"name":"Ann"},null,{"id":3,"name":"Anna"}]})"}});
  // The number is the length of the whole list, not the count of nulls: three entries, one of them
  // null.
  ExpectError("GetUsers response contains null users!(3)");
  const auto response = Ask<GetUsersResponse>(GetUsersRequest{.Name = "An n"});
  EXPECT_EQ(web.Requests().back().Field("name"), "An n");
  ASSERT_THAT(response.Users, SizeIs(3));
  // The gap stays in place, so Anna keeps index 2. Whoever reads the users has to check each for
  // null.
  EXPECT_FALSE(response.Users[1]);
  EXPECT_EQ(response.Users[2]->Name, "Anna");

  // A name of blanks is treated as none, and the field is left out altogether.
  Ask<GetUsersResponse>(GetUsersRequest{.Name = "  "});
  EXPECT_FALSE(web.Requests().back().Field("name"));
}

TEST_F(SocialProxyTest, SuggestionsAreAlwaysAnswered) {
  web.On("/users/7/friends/suggestion",
         {{.Body = R"({"suggestedFriends":[{"userId":4,"userName":"False","gender":false,"avatarURL":"falsetto"}]})"},
          {.Body = ""}});
  const auto found = Ask<SuggestedFriendsResponse>(SuggestedFriendsRequest{.Limit = 5});
  EXPECT_EQ(web.Requests().back().Field("limit"), "5");
  const SuggestedFriendDto& player = found.SuggestedFriends.SuggestedFriends.value().at(0);
  EXPECT_EQ(player.UserName, "False");
  EXPECT_FALSE(player.Gender || player.AvatarUrl);

  ExpectError("has no body");
  // The second answer has no body. The request must still be answered, as a failure of type Data,
  // or the asker would wait for good.
  const auto empty = Ask<SuggestedFriendsResponse>(SuggestedFriendsRequest());
  EXPECT_FALSE(web.Requests().back().Field("limit"));
  EXPECT_FALSE(empty.Success);
  EXPECT_EQ(empty.ErrorInfo->Type, ErrorType::Data);
}

TEST_F(SocialProxyTest, SuggestionsAreNoMoreThanWereAskedFor) {
  std::string many;
  for (int id = 1; id <= 40; ++id)
    many += fmt::format(R"({}{{"userId":{},"userName":"P{}"}})", id == 1 ? "" : ",", id, id);
  web.On("/users/7/friends/suggestion", {{.Body = R"({"suggestedFriends":[)" + many + "]}"}});

  const auto found = Ask<SuggestedFriendsResponse>(SuggestedFriendsRequest{.Limit = 12});

  const auto& players = found.SuggestedFriends.SuggestedFriends.value();
  // The server sent 40 in spite of the limit. The proxy keeps the first 12 in their order, P1 to
  // P12.
  ASSERT_EQ(players.size(), 12U);
  EXPECT_EQ(players.front().UserName, "P1");
  EXPECT_EQ(players.back().UserName, "P12");
}

TEST_F(SocialProxyTest, AFacebookSyncLogsItsFailureButNotItsToken) {
  web.On("/users/7/network/facebook/syncfriends", {{.Body = R"({"success":false})"}});
  ExpectError("SyncFacebookFriends request was unsuccessful");
  Signals->Send(SyncFacebookFriendsRequest{.FacebookAccessToken = "fb-123"});
  // This request has no response to wait for, so the test steps until the failure is in the log.
  // After that, the check for the token has a written log to search.
  ASSERT_TRUE(StepUntil([] { return WasLogged("unsuccessful"); }));
  EXPECT_EQ(web.Requests().back().Field("networkAccessToken"), "fb-123");
  EXPECT_FALSE(WasLogged("fb-123"));
}

TEST_F(SocialProxyTest, ARefusalInsideTheGiftsIsAFailure) {
  web.On("/users/7/gifts", {{.Body = R"({"gifts":[{"giftType":"claim","bundleId":8,"giftResult":null}]})"},
                            {.Body = R"({"gifts":[{}],"errorData":{"code":12,"message":"No"}})"}});
  // The port is remembered from this signal and goes out as a header with later requests.
  Signals->Send(PlatformNetClient::ConnectionSucceededSignal{.Port = 4000});
  const auto listed = Ask<GiftResponse>(GiftRequest{.ShouldClaim = false});
  EXPECT_EQ(listed.Gifts.at(0).BundleId, 8);
  // The field is the reverse of ShouldClaim: false is sent as "1". The request without a value
  // further down sends "0", so claiming is the default.
  EXPECT_EQ(web.Requests().back().Field("noClaim"), "1");
  EXPECT_EQ(web.Requests().back().Headers.Get("CV-Context-Port"), "4000");

  const auto refused = Ask<GiftResponse>(GiftRequest());
  EXPECT_EQ(web.Requests().back().Field("noClaim"), "0");
  EXPECT_FALSE(refused.Success);
  // The body did list a gift, but errorData beside it makes the whole answer a failure, and no
  // gift is passed on.
  EXPECT_TRUE(refused.Gifts.empty());
  EXPECT_EQ(refused.ErrorInfo, (ErrorInfo{ErrorType::Api, 12, "No"}));
}

}  // namespace
}  // namespace CV::Framework
