/*
 * Checks how levels are worked out from experience and how the profile service turns server
 * messages into balance, energy countdown, level-ups and statistics. The strategies are tested
 * directly on a segment of levels. The service tests run over a fake server: the fixture fills the
 * shop and the level table and logs player 7 in, after which ratings, statistics and claim
 * confirmations are sent in the order each test needs. Their results are read from the model, the
 * recorded LevelUpSignals and the messages sent to the server.
 */
#include "accounts/messages/LoginMessages.h"
#include "net/codec/ValueMsg.h"
#include "net/rest/WebAuthInfo.h"
#include "profile/ProfileInstaller.h"
#include "profile/player/IPTDProfileModel.h"
#include "profile/player/IProfileService.h"
#include "profile/player/LevelStrategy.h"
#include "profile/player/ProfileMessages.h"
#include "protocol/common/PlayerCommands.h"
#include "shop/catalog/EntityFactory.h"
#include "shop/catalog/ShopConfig.h"
#include "shop/catalog/ShopModel.h"
#include "shop/catalog/ShopModelConverter.h"
#include "support/Frames.h"
#include "support/ShopCatalog.h"
#include "support/WireTest.h"

using CV::Framework::Login::PlatformClient::Messages::Sync::LoginOkSync;
using CV::Framework::Shop::Data::Conversion::EntityFactory;
using CV::Framework::Shop::Data::Conversion::ShopModelConverter;

namespace Testing {
namespace {

using namespace CV::Framework::Profile;
using namespace Plumtide::Profile;
using namespace Nio::Protocol;
using testing::ElementsAre;

// Numbers the levels from 1 in the order given, so thresholds have to be passed in ascending
// order. Each level gets one settings entry that carries its gift.
Nio::Segment SegmentOf(const std::vector<std::pair<int, std::int64_t>>& thresholdsAndGifts) {
  Nio::Segment segment{.levels = std::vector<Nio::Level>()};
  for (const auto& [threshold, gift] : thresholdsAndGifts) {
    const auto number = static_cast<std::int16_t>(segment.levels->size() + 1);
    segment.levels->push_back({number, threshold, std::vector<Nio::Level::Settings>{{.levelUpGift = gift}}});
  }
  return segment;
}

TEST(LevelStrategy, FindsTheLevelAndTheWayToTheNext) {
  const Nio::Segment segment = SegmentOf({{0, 0}, {10, 0}, {30, 0}});
  const PTDLevelStrategy strategy;
  // Thresholds count whole hundreds of experience. 2999 gives 29, which lies in level 2 between 10
  // and 30, so the progress is (29 - 10) / 20 = 95 percent; likewise 999 counts as 9 of 10 and
  // gives 90. The last level has no next one and stays at 100.
  for (const auto [experience, level, progress] : {std::tuple(0, 1, 0),
                                                   {999, 1, 90},
                                                   {1000, 2, 0},
                                                   {2000, 2, 50},
                                                   {2999, 2, 95},
                                                   {3000, 3, 100},
                                                   {9000, 3, 100}}) {
    EXPECT_EQ(strategy.GetLevel(&segment, experience), level) << experience;
    EXPECT_EQ(strategy.GetLevelProgress(&segment, experience), progress) << experience;
  }
  // The common strategy does not stop at 100 for the same input, so its result must not be taken
  // for a percentage.
  EXPECT_EQ(CommonLevelStrategy().GetLevelProgress(&segment, 3000), 300);
  const Nio::Segment empty;
  // A segment without levels and a null segment both give 0.
  EXPECT_EQ(strategy.GetLevel(&empty, 500) + strategy.GetLevelProgress(nullptr, 500), 0);
}

class Profiles : public WireTest {
 protected:
  Profiles() {
    using namespace CV::Framework::Shop;
    Services->Bind<CV::Framework::HttpClient::WebAuthInfo>(45);
    Services->Bind<ShopModel>();
    Services->Bind<EntityFactory>();
    Services->BindInstance(std::make_shared<ShopConfig>());
    InstallProfile(*Services);
    CV::Framework::Profile::BindProfileHandlers(*Services);
    Services->Start();

    ShopCatalog shop;
    // The bundle ids returned here become the levels' gifts below. Item type 2 occurs in both
    // bundles, which lets a test see amounts being added up.
    const auto second = shop.Bundle({shop.Line(MerchandiseType::PlayMoney, 2, 100)});
    const auto third =
        shop.Bundle({shop.Line(MerchandiseType::PlayMoney, 6, 5), shop.Line(MerchandiseType::PlayMoney, 2, 50)});
    shop.Root(Data::Raw::CategoryType::Rewards, {second, third});
    Services->Create<ShopModelConverter>()->Convert(*shop.Message.rootCategories, *shop.Message.products);
    Nio::SLpsData levels;
    levels.segments.emplace().emplace(0, SegmentOf({{0, 0}, {10, second}, {30, third}}));
    Server->Receive(levels);
    LogIn(7);
  }

  // The sync names the current player; the server message that follows brings the balance for the
  // same id. Calling it again switches accounts.
  void LogIn(int userId) {
    static_cast<IMessageSyncSender&>(*Messages).Send(LoginOkSync{.UserId = userId});
    Nio::SAddPlayer player;
    player.info = {.uid = userId, .balance = 500};
    Server->Receive(player);
  }

  void SendRating(int userId, int experience, int nextEnergy = 0) {
    Nio::SUpdatePlayerRating rating;
    rating.uid = userId;
    rating.experience = experience;
    rating.energyNextRecoveryInSec = nextEnergy;
    Server->Receive(rating);
  }

  void SendStatistics(int userId, std::initializer_list<std::pair<int, Nio::String>> values) {
    Nio::SStatistics statistics;
    statistics.uid = userId;
    statistics.stats.emplace(values);
    Server->Receive(statistics);
  }

  void SendClaimed(int level) { Server->Receive(Nio::Msg::Int(S_LEVEL_UP_GIFT_CLAIMED, level)); }
  IPTDProfileService& Service() { return *Services->Resolve<IPTDProfileService>(); }
  IPTDProfileModel& Model() { return *Services->Resolve<IPTDProfileModel>(); }

  // Recording starts before the constructor's body runs, so signals raised during the setup would
  // be included.
  const std::vector<LevelUpSignal>& levelUps = Record<LevelUpSignal>();
};

TEST_F(Profiles, OnlyThePlayersOwnNumbersCountAndTheCountdownStopsAtZero) {
  // Player 8 is not logged in, so this rating must leave the model alone.
  SendRating(8, 5000, 9);
  EXPECT_EQ(*Model().Balance(), 500);
  SendRating(7, 1000, 2);
  EXPECT_EQ(*Model().Level(), 2);
  StepFor(1100ms);
  EXPECT_EQ(*Model().EnergyNextRecoveryInSec(), 1);
  // 4.1 seconds have passed since a countdown of 2 began; it rests at 0 and does not turn
  // negative.
  StepFor(3s);
  EXPECT_EQ(*Model().EnergyNextRecoveryInSec(), 0);
}

TEST_F(Profiles, ALevelUpSumsItsGiftsAndIsClaimedUntilTheServerHasCaughtUp) {
  SendRating(7, 3000);
  // Level 3 is reached, but which levels are still unclaimed is unknown until the statistics tell
  // the last claimed one.
  EXPECT_TRUE(levelUps.empty());
  SendStatistics(7, {{STAT_LAST_CLAIMED_LEVEL, "1"}});
  ASSERT_EQ(levelUps.size(), 1);
  // One signal covers levels 2 and 3: type 2 adds up to 100 + 50 = 150, and type 6 comes from
  // level 3 alone.
  EXPECT_THAT(levelUps[0].Parameters.RewardDataList, ElementsAre(LevelUpRewardData{2, 150}, LevelUpRewardData{6, 5}));

  Service().ClaimLevelUpGift();
  SendClaimed(2);
  SendClaimed(3);
  Service().CheckNewLevel();
  // Levels 2 and 3 take one message each. The confirmation of 3, the current level, brings no
  // further claim, and checking again raises no second signal.
  EXPECT_EQ(Server->Sent.size(), 2);
  EXPECT_EQ(levelUps.size(), 1);
}

TEST_F(Profiles, AnotherAccountStartsWithNoClaimedLevel) {
  SendRating(7, 3000);
  Service().ClaimLevelUpGift();
  SendClaimed(3);

  // If player 7's claimed level 3 were carried over, level 2 would count as claimed already and
  // nothing would be sent for player 8.
  LogIn(8);
  SendRating(8, 1000);
  SendStatistics(8, {{STAT_LAST_CLAIMED_LEVEL, "1"}});
  Server->Sent.clear();
  Service().ClaimLevelUpGift();
  SendClaimed(2);
  EXPECT_EQ(Server->Sent.size(), 1);
}

TEST_F(Profiles, StatisticsAreThoseOfThePlayerAskedForOrNoneAfterTwoSeconds) {
  std::vector<std::optional<UserProfileData>> answers;
  // Only 21 is answered, so it comes first in the list although it was asked for second. The
  // request for 20 runs into the two-second limit and gets an empty optional.
  for (const int userId : {20, 21}) {
    Service().GetUserStatistics(userId, {Services.get(), [&](const auto& data) { answers.push_back(data); }});
  }
  ExpectError("Statistics for user = 7 couldn't parse");
  SendStatistics(
      21, {{STAT_EXPERIENCE, "1500"}, {STAT_PLUMTIDE_GAMES_WON, "x"}, {STAT_PLUMTIDE_LAST_5_OBTAINED_ITEMS, "4,9"}});
  StepFor(2100ms);
  ASSERT_EQ(answers.size(), 2);
  // The unreadable count of wins becomes 0 without spoiling the other values; 1500 experience lies
  // in level 2.
  EXPECT_EQ(std::tuple(answers[0]->UserId, answers[0]->Level, answers[0]->BingosWon), std::tuple(21, 2, 0));
  EXPECT_THAT(answers[0]->LastItemsOwned, ElementsAre(4, 9));
  EXPECT_FALSE(answers[1]);
}

}  // namespace
}  // namespace Testing
