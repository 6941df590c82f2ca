/*
 * Checks the wire format of clubhouse rewards and of the town map in both directions. An outgoing
 * notification is turned into a frame and compared with hand-written hex, and an incoming hex
 * frame goes through the bound handlers and is compared as the resulting message. The fixture
 * binds both sets of handlers before it starts the services, so they are in place for the first
 * frame.
 */
#include "clubhouse/rewards/messages/ClubhouseRewardBusMessages.h"
#include "clubhouse/rewards/messages/ClubhouseRewardHandlers.h"
#include "clubhouse/town/messages/TownMapBusMessages.h"
#include "clubhouse/town/messages/TownMapHandlers.h"
#include "support/WireTest.h"

namespace Testing {
namespace {

using namespace Plumtide::Services::Clubhouse;
using Plumtide::PlatformClient::Messages::Notify::Clubhouse::ClubhouseReward::ClaimClubhouseRewardNotify;
using Plumtide::PlatformClient::Messages::Sync::Clubhouse::ClubhouseReward::ClaimClubhouseRewardSync;
using namespace Plumtide::Clubhouse::Town;
using testing::HasSubstr;

struct RewardAndTownMessages : WireTest {
  RewardAndTownMessages() {
    BindClubhouseRewardHandlers(*Services);
    BindTownMapHandlers(*Services);
    Services->Start();
  }
};

TEST_F(RewardAndTownMessages, AClaimPaysPositiveCurrenciesAndEveryCollectible) {
  EXPECT_EQ(FrameOf(ClaimClubhouseRewardNotify{.CustomizationPlayerGroupId = 4, .RewardAmount = 2}),
            HexFrame(571, "00 0000000000000004 0002"));
  // The frame holds no 5: the diamonds are the 3 and the 2 added up. TimberPlanks stay in the
  // result with an amount of 0, while the amounts of 0 and minus one before the list leave no
  // entry.
  EXPECT_THAT(SyncOf<ClaimClubhouseRewardSync>(
                  482,
                  "00 00 0000000000000004 01 0000000000000009 0000000000000000 0000000000000003 FFFFFFFFFFFFFFFF"
                  "00000002 0000000000000068 0000000000000000 0000000000000006 0000000000000002"),
              HasSubstr(R"("Reward":{"Currencies":{"\"Diamonds\"":5,"\"TimberPlanks\"":0},"Exp":9})"));
  // Status 5 has no name here, so it becomes Unknown and is logged with its number. The group id
  // is still read, and the reward is null.
  EXPECT_THAT(SyncOf<ClaimClubhouseRewardSync>(482, "00 05 0000000000000004 00"),
              HasSubstr(R"("StatusCode":"Unknown","CustomizationPlayerGroupId":4,"Reward":null)"));
  EXPECT_TRUE(WasLogged("Unhandled S_CLAIM_CLUBHOUSE_REWARD status code: 5"));
}

TEST_F(RewardAndTownMessages, ANewNodeKeepsItsStartTime) {
  // Recording has to begin before the frame is received; the reference then sees the messages that
  // come later.
  const auto& games = Record<TownMapNewGameNodeSync>();
  Receive(491, "00 00000001 00000002 00000000000003E8 00000000000007D0");
  const auto game = games.at(0).GameNode;
  EXPECT_EQ(std::tuple(game.nodeId, game.modeId, game.startAt, game.finishAt), std::tuple(1, 2, 1000, 2000));

  const auto& trades = Record<TownMapNewTradeNodeSync>();
  // The option's fields count up from 1 to 6, so two swapped ones would show: the cost is the
  // third, the generated amount the sixth. 3FC00000 is 1.5 as a 32-bit float.
  Receive(492,
          "00 00000003 00000000000003E8 00000000000007D0 00000001 00000001 00000002 00000003 00000004 00000005 "
          "00000006 3FC00000");
  const auto trade = trades.at(0).TradeNode;
  const auto option = trade.tradeOptions->at(0);
  EXPECT_EQ(std::tuple(trade.nodeId, trade.startAt, trade.finishAt), std::tuple(3, 1000, 2000));
  EXPECT_EQ(std::tuple(option.currencyCost, option.generatedAmount, option.costMultiplier), std::tuple(3, 6, 1.5f));
}

TEST_F(RewardAndTownMessages, ATradeIsAnsweredWithTheStatusAsItCame) {
  EXPECT_EQ(FrameOf(TownTradeNotify{.NodeId = 1, .TradeIndex = 2, .TradeAmount = 3}),
            HexFrame(590, "00 00000001 00000002 00000003"));
  EXPECT_THAT(SyncOf<TownMapTradeSync>(493, "00 05"), HasSubstr("PurchaseLimitReached"));
  // A status without a name comes out as its number in quotes.
  EXPECT_THAT(SyncOf<TownMapTradeSync>(493, "00 01"), HasSubstr(R"("Status":"1")"));
}

}  // namespace
}  // namespace Testing
