// The daily missions over the wire.

#include "protocol/common/MissionCommands.h"
#include "protocol/common/PlayerCommands.h"
#include "protocol/game/FriendshipMessages.h"
#include "protocol/game/LobbyMessages.h"
#include "protocol/game/RoundMessages.h"
#include "server/economy/Products.h"
#include "server/game/Missions.h"
#include "server/game/Rulebook.h"
#include "support/server/ServerTest.h"

namespace Testing {
namespace {

using namespace Nio;
using namespace Nio::Protocol;
using namespace Nio::PlumtideProtocol;
using Plumtide::Server::Account;
using Plumtide::Server::MissionRecord;
using Plumtide::Server::Products;
using testing::ElementsAre;

// The values are the template numbers that a MissionRecord stores. The enum is unscoped, so they
// turn into int where Hold and MissionBundle take them.
enum Template { Daubs = 1, Rounds = 3, Logs = 5, Caller = 7, Supplies = 8 };
// Modes are numbered from 1 on the wire, while the Rulebook's list starts at 0, hence the "- 1"
// where a test looks this one up.
constexpr int ExpressMode = 4;

class Missions : public ServerTest {
 protected:
  /// The day holds these missions, with this progress.
  void Hold(std::vector<std::pair<int, std::int64_t>> missions) {
    // The missions of the sign-in are replaced, in the order given, so Held()[0] is the first
    // pair. Fresh log ids keep the new records apart from those that the game was told of before.
    server->Change(player.Id, [&](Account& account) {
      account.Missions.Active.clear();
      for (const auto& [id, value] : missions)
        account.Missions.Active.push_back({.LogId = account.NextId(), .Template = id, .Value = value});
    });
  }

  // This refers to the live account, so a later step shows through it. A test that compares before
  // and after must copy first, as those do that keep a LogId.
  const std::vector<MissionRecord>& Held() const { return server.AccountOf(player.Id).Missions.Active; }

  SMissions SignInAgain() {
    player.Disconnect();
    player.SignIn();
    return player.Await<SMissions>();
  }

  // A few frames let the replies arrive. The messages are looked at and left in the inbox, in the
  // order in which they came.
  std::vector<std::int16_t> IdsInInbox() {
    std::vector<std::int16_t> ids;
    StepFrames(3);
    for (const auto& message : player.Inbox) ids.push_back(message->id);
    return ids;
  }

  /// Completes the first mission by giving the supplies that it asks for.
  std::int64_t CompleteBySupplies() {
    // The mission needs 20 and starts at 15, so 5 of the 30 offered complete it. The other two
    // fill the remaining places and stand at zero.
    Hold({{Supplies, 15}, {Daubs, 0}, {Rounds, 0}});
    player.Inbox.clear();
    player.Send(With<CGiveAwayCollectableComponent>([&](auto& request) {
      request.gameItemId = 669;
      request.componentId = 210;
      request.amount = 30;
    }));
    // The id of the grant is what a claim later sends as rewardLogId. Waiting for it also means
    // that the mission is complete when this returns.
    return player.Await<SMissionRewardGained>().reward->id;
  }
};

TEST_F(Missions, EachDayHandsOutItsMissionsOnceAndKeepsThem) {
  const SMissions list = player.Await<SMissions>();
  EXPECT_EQ(list.gameId, 45);
  ASSERT_EQ(list.groups->size(), 1u);
  EXPECT_EQ(list.groups->at(0)->type, 1);
  EXPECT_EQ(list.groupData->size(), 3u);
  EXPECT_EQ(list.missions->size(), 6u);
  std::set<std::int64_t> templates;
  // A set drops duplicates, so three entries out of three links prove that no mission is handed
  // out twice on one day.
  for (const auto& link : *list.groupData) templates.insert(link.missionId);
  EXPECT_EQ(templates.size(), 3u);

  // A copy, since the sign-in below could change the list that Held refers to.
  const auto held = Held();
  const SMissions again = SignInAgain();
  EXPECT_EQ(again.groupData->at(0).id, list.groupData->at(0).id);
  EXPECT_EQ(Held().size(), held.size());

  player.Inbox.clear();
  // More than 24 hours pass, so a new day begins whatever the hour at which the test started.
  StepFor(36h, 60s);
  const SMissions tomorrow = player.Await<SMissions>();
  EXPECT_GT(tomorrow.groupPhaseData->at(0).id, list.groupPhaseData->at(0).id);
  EXPECT_NE(tomorrow.groupData->at(0).id, list.groupData->at(0).id);
}

TEST_F(Missions, RoundsCountWhatTheyDid) {
  // With both ends of the range at zero, no bots join the round.
  auto& express = server->Get<Plumtide::Server::Rulebook>().Modes.at(ExpressMode - 1);
  express.MinBots = express.MaxBots = 0;
  // Two of three rounds are already counted, so the one played below completes the second mission.
  Hold({{Daubs, 0}, {Rounds, 2}, {Logs, 0}});
  player.Ask<SEnterLobby>(With<CEnterLobby>([](auto&) {}));
  player.BuyCards(ExpressMode);
  player.Send(Msg(C_START_GAME));
  player.Await<SNewRound>(30s);
  ASSERT_TRUE(StepUntil([&] { return player.Has(S_ROUND_RESULT); }, 200s, 1s));
  player.Await<SPlumtideRoundResult>();

  // How many daubs a round brings depends on the cards and the calls, so the test asks just for
  // more than none.
  EXPECT_GT(Held()[0].Value, 0);
  // The third round completes its mission, whose reward then waits to be collected.
  EXPECT_EQ(Held()[1].Value, 3);
  // A grant id other than zero marks a mission that is complete and whose reward is still to be
  // collected.
  EXPECT_NE(Held()[1].GrantId, 0);
  const auto progress = player.Await<SMissionUpdate>();
  const auto grant = player.Await<SMissionRewardGained>();
  EXPECT_EQ(grant.reward->mainMissionLogId, Held()[1].LogId);
  EXPECT_EQ(grant.reward->rewardValue, Products::MissionBundle(Rounds));
  EXPECT_FALSE(progress.updates->empty());
}

TEST_F(Missions, AGiveAwayTakesWhatTheMissionStillNeeds) {
  const auto supplies = Balance(player, "Supplies");
  CompleteBySupplies();
  // The offer was 30, but the mission stood at 15 of 20, so 5 are taken and the other 25 stay with
  // the player.
  EXPECT_EQ(Balance(player, "Supplies"), supplies - 5);
  EXPECT_EQ(Held()[0].Value, 20);
  EXPECT_NE(Held()[0].GrantId, 0);

  // The mission is full now and no other asks for supplies, so even a small gift is refused with
  // status 1.
  player.Inbox.clear();
  player.Send(With<CGiveAwayCollectableComponent>([&](auto& request) {
    request.gameItemId = 669;
    request.componentId = 210;
    request.amount = 3;
  }));
  EXPECT_EQ(player.Await<SGiveAwayCollectableComponent>().statusCode, 1);
}

TEST_F(Missions, ACollectedRewardPaysAndANewMissionTakesItsPlace) {
  const std::int64_t grant = CompleteBySupplies();
  // The id is copied before the claim, because the claim puts another mission into this place.
  const std::int64_t old = Held()[0].LogId;
  const auto coins = Balance(player, "Coins");
  player.Inbox.clear();
  player.Send(With<CMissionClaimReward>([&](auto& claim) { claim.rewardLogId = grant; }));
  const auto reply = player.Await<SMissionClaimReward>();
  EXPECT_EQ(reply.statusCode, 0);
  EXPECT_EQ(reply.rewardData->mainMissionLogId, old);
  EXPECT_EQ(Balance(player, "Coins"), coins + 350);
  EXPECT_EQ(server.AccountOf(player.Id).Friendships.at(1'000'669).Experience, 12);

  // The new mission is described first, and then one update makes the swap: action 5 takes the old
  // one away and action 1 brings in the new one. It stands in the same place of the list.
  const auto arrived = player.Await<SMissionInfo>();
  const auto swap = player.Await<SMissionUpdate>();
  ASSERT_EQ(swap.updates->size(), 2u);
  EXPECT_EQ(swap.updates->at(0).action, 5);
  EXPECT_EQ(swap.updates->at(0).mainMissionLogId, old);
  EXPECT_EQ(swap.updates->at(1).action, 1);
  EXPECT_EQ(swap.updates->at(1).mainMissionLogId, arrived.groupData->id);
  EXPECT_EQ(Held()[0].LogId, arrived.groupData->id);

  // The grant went away with its mission, so the same claim cannot pay a second time.
  player.Send(With<CMissionClaimReward>([&](auto& claim) { claim.rewardLogId = grant; }));
  EXPECT_EQ(player.Await<SMissionClaimReward>().statusCode, 1);
}

TEST_F(Missions, AnUncollectedRewardExpiresAndItsMissionIsReplaced) {
  CompleteBySupplies();
  const std::int64_t old = Held()[0].LogId;
  player.Inbox.clear();
  // Nobody claims in these seven hours. Afterwards the place holds another record, which shows in
  // its new log id and in a grant id that is back at zero.
  StepFor(7h, 60s);
  EXPECT_NE(Held()[0].LogId, old);
  EXPECT_EQ(Held()[0].GrantId, 0);
}

TEST_F(Missions, AReRollCostsMoreEachTimeAndEndsAtTheLimit) {
  Hold({{Daubs, 0}, {Rounds, 0}, {Logs, 0}});
  const auto coins = Balance(player, "Coins");
  // The log id is looked up at the moment of asking, since every re-roll leaves a new record in
  // the place.
  const auto ask = [&](std::size_t place) {
    player.Inbox.clear();
    player.Send(With<CMissionGiveUp>([&](auto& request) { request.mainMissionLogId = Held()[place].LogId; }));
  };
  const auto reRoll = [&](std::size_t place) {
    ask(place);
    return player.Await<SMissionGiveUp>().statusCode;
  };
  // The first re-roll is sent without awaiting its reply, so that the whole sequence can be read
  // from the inbox: the answer, the coins paid, the new mission, and the update that swaps it in.
  ask(1);
  EXPECT_THAT(IdsInInbox(), ElementsAre(S_MISSION_GIVE_UP, S_UPDATE_PLAYER_RATING, S_MISSION_INFO, S_MISSION_UPDATE));
  EXPECT_EQ(reRoll(1), 0);
  // The first re-roll costs 200 and the second 500, so 700 in all.
  EXPECT_EQ(Balance(player, "Coins"), coins - 200 - 500);
  // Two are allowed, so the third is refused with 13 and the count of skipped missions stays at 2.
  EXPECT_EQ(reRoll(1), 13);
  EXPECT_EQ(server.AccountOf(player.Id).Missions.Skipped, 2);
}

TEST_F(Missions, FurnitureThatThePlayerObtainsCounts) {
  Hold({{Caller, 0}, {Daubs, 0}, {Rounds, 0}});
  // The item is given through the wallet and not by a command, so the mission has to count at the
  // point where items are received. One caller is enough to complete it.
  server->Change(player.Id, [&](Account& account) {
    server->Get<Plumtide::Server::Wallet>().GiveItem(
        account, server->Get<Plumtide::Server::World>().Item("BingoHall/c_bingo_caller_01").Id);
  });
  EXPECT_EQ(Held()[0].Value, 1);
  EXPECT_NE(Held()[0].GrantId, 0);
}

}  // namespace
}  // namespace Testing
