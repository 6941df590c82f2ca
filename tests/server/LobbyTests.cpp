// From the lobby through a round to its result, over the wire.

#include "protocol/common/BuddyCommands.h"
#include "protocol/common/LoginCommands.h"
#include "protocol/common/MailboxCommands.h"
#include "protocol/common/PlayerCommands.h"
#include "protocol/common/SessionCommands.h"
#include "protocol/common/SlotsCommands.h"
#include "protocol/common/TableCommands.h"
#include "protocol/game/GameModeMessages.h"
#include "protocol/game/LobbyMessages.h"
#include "protocol/game/PartyMessages.h"
#include "protocol/game/RoundMessages.h"
#include "server/core/World.h"
#include "server/economy/Products.h"
#include "server/game/GameModes.h"
#include "server/game/Rounds.h"
#include "server/game/Rulebook.h"
#include "support/server/ServerTest.h"

namespace Testing {
namespace {

using namespace Nio;
using namespace Nio::Protocol;
using namespace Nio::PlumtideProtocol;
using Plumtide::Server::Account;
using Plumtide::Server::BuddyState;
using Plumtide::Server::Rulebook;

// The values travel as mode ids and start at 1, so a list counted from 0 takes the id less one:
// Express is 4 and sits at Modes.at(3).
enum Mode { Classic = 1, Marathon, FullHouse, Express };
// Friend id of a computer-played companion. The party tests also use the two ids after it, Devade
// + 1 and Devade + 2.
constexpr std::int64_t Devade = 1'000'661;

// Helpers for rounds and parties. Invite, Befriend and Accept take the fixture's player as the
// host, while Enter and Play work for whoever is passed in.
class Playing : public ServerTest {
 protected:
  // Empties the inbox first, so that a lobby or list of modes pushed earlier, as at sign-in, is
  // not taken for the one of this visit. Whatever a test still needs from the inbox has to be
  // awaited before this call. With inviter 0 the player enters without a host; a guest passes the
  // host's id.
  static SEnterLobby Enter(WirePlayer& who, int inviter = 0) {
    who.Inbox.clear();
    return who.Ask<SEnterLobby>(With<CEnterLobby>([&](auto& request) { request.inviterId = inviter; }));
  }

  // Cards must have been bought before, as a start without them is refused. The 30 s leave room
  // for the countdown of 10 s that comes before the round.
  static SNewRound Play(WirePlayer& who) {
    who.Send(Msg(C_START_GAME));
    return who.Await<SNewRound>(30s);
  }

  // Returns the server's status: 0 when the invitation stands, 2 for somebody who is no friend or
  // an unknown npc, 3 when the party is full.
  int Invite(FriendType type, std::int64_t id) {
    const auto invitation = [&](CGameInviteSend& request) {
      request.friendType = type;
      request.friendId = id;
    };
    return player.Ask<SGameInviteSend>(With<CGameInviteSend>(invitation)).statusCode;
  }

  // Writes the friendship straight into both accounts, without the messages of a friend request,
  // so that it holds from either side.
  void Befriend(const WirePlayer& other) {
    server->Change(player.Id, [&](Account& account) { account.Buddies[other.Id] = BuddyState::Confirmed; });
    server->Change(other.Id, [&](Account& account) { account.Buddies[player.Id] = BuddyState::Confirmed; });
  }

  // Sends the answer and waits for nothing, since what follows depends on the test: STeamMembers
  // after an invitation, SGameInviteError without one.
  void Accept(WirePlayer& guest) {
    guest.Send(With<CGameInviteAccept>([&](auto& answer) { answer.inviterUid = player.Id; }));
  }
};

TEST_F(Playing, EachVisitBringsTheModesAndTheCardsAlreadyBought) {
  EXPECT_FALSE(Enter(player).cardTypes);
  const auto mode = player.Await<SGameModes>().modes->at(0);
  EXPECT_EQ(mode.name, "Devade's Bingo");
  EXPECT_EQ(mode.bingoPattern.patterns->size(), 16u);

  // Without cards there is nothing to roll for, and the status is 1.
  EXPECT_EQ(player.Ask<SPowerUpRoll>(Msg(C_POWER_UP_ROLL)).statusCode, 1);
  const auto cards = player.BuyCards(Marathon, 2, 3).cardTypes;
  const auto diamonds = Balance(player, "Diamonds");
  // The first roll for bought cards is free and the second costs 2 diamonds, hence the balance
  // taken before both.
  player.Ask<SPowerUpRoll>(Msg(C_POWER_UP_ROLL));
  EXPECT_EQ(Balance(player, "Diamonds"), diamonds);
  const auto rolled = player.Ask<SPowerUpRoll>(Msg(C_POWER_UP_ROLL)).powerUps;
  EXPECT_EQ(Balance(player, "Diamonds"), diamonds - 2);

  // Unasked, and also after the server has died.
  server.Stop();
  // Cards, paid roll and prize have to come back from what the server stored, as nothing is left
  // in memory.
  server.Start();
  player.SignIn();
  const auto visit = player.Await<SEnterLobby>();
  // The unary plus makes the tuple hold an int rather than the enumerator.
  EXPECT_EQ(std::tuple(visit.gameModeId, visit.cardTypes, visit.prize),
            std::tuple(+Marathon, cards, mode.prizes->at(1)));
  EXPECT_THAT(*visit.powerUps, testing::ElementsAreArray(*rolled));
}

TEST_F(Playing, CardsLeftInTheLobbyAreLostAndTheNextOnesPaidAgain) {
  Enter(player);
  player.BuyCards(Classic);
  // Leaving the lobby forfeits the cards without giving the energy back; the purchase below costs
  // energy once more.
  player.Send(CLeftLobby());
  EXPECT_FALSE(Enter(player).cardTypes);
  const auto energy = Balance(player, "Energy");
  EXPECT_EQ(player.BuyCards(Classic).statusCode, 0);
  EXPECT_LT(Balance(player, "Energy"), energy);
}

TEST_F(Playing, PacksAreNamedInTheLanguageOfTheParametersAndElseInEnglish) {
  const auto packNames = [&](const char* language) {
    player.Send(With<CQueryParams>([&](auto& query) { query.language = language; }));
    // The end of the parameters shows that the server has taken the language, so the lobby entered
    // next is already in it.
    player.Await(S_END_PARAMS);
    Enter(player);
    std::vector<std::string> names;
    // Kept in a variable because the loop runs over a part of it: before C++23 a range-for does
    // not keep alive a temporary of which its range is a mere part.
    const SGameModes modes = player.Await<SGameModes>();
    for (const auto& pack : *modes.modes->at(0).cardPackConfigs) names.push_back(*pack.name);
    return names;
  };
  EXPECT_THAT(packNames("de"), testing::ElementsAre("Basis", "Deluxe", "Super"));
  // Asked right after German, so "Basic" shows a fall back to English and not to the language used
  // last.
  EXPECT_THAT(packNames("fr"), testing::ElementsAre("Basic", "Deluxe", "Super"));
  EXPECT_THAT(packNames("en"), testing::ElementsAre("Basic", "Deluxe", "Super"));
}

TEST_F(Playing, AGameThatComesBackWithoutAskingItsParametersIsStillServedInItsLanguage) {
  player.Send(With<CQueryParams>([&](auto& query) { query.language = "de"; }));
  player.Await(S_END_PARAMS);
  // As a fast reconnect does: a new socket that signs in at once.
  player.Disconnect();
  player.SignIn();
  Enter(player);
  const SGameModes modes = player.Await<SGameModes>();
  EXPECT_EQ(*modes.modes->at(0).cardPackConfigs->at(0).name, "Basis");
}

TEST_F(Playing, CardsCostTheFirstPriceThatThePlayerCanPay) {
  // Status 14 answers a mode or a pack that does not exist. Status 12 answers a count of cards
  // outside 1 to 3, and also a pack or mode that exists but is closed to this player.
  EXPECT_EQ(player.BuyCards(9).statusCode, 14);
  EXPECT_EQ(player.BuyCards(Classic, 4).statusCode, 14);
  EXPECT_EQ(player.BuyCards(Classic, 1, -1).statusCode, 12);
  EXPECT_EQ(player.BuyCards(Classic, 1, 4).statusCode, 12);
  EXPECT_EQ(player.BuyCards(Classic, 3).statusCode, 12);
  EXPECT_EQ(player.BuyCards(FullHouse).statusCode, 12);

  // Replaces all balances. Two energy do not pay for three cards, so the price in coins is taken
  // whole: 1600 - 1500 leaves 100, and the energy stays at 2. The two prices are not mixed.
  server->Change(player.Id, [](Account& account) { account.Balances = {{"Energy", 2}, {"Coins", 1600}}; });
  EXPECT_EQ(player.BuyCards(Classic, 2, 2).statusCode, 11);
  EXPECT_EQ(player.BuyCards(Classic, 1, 3).cardTypes->size(), 3u);
  EXPECT_EQ(std::tuple(Balance(player, "Energy"), Balance(player, "Coins")), std::tuple(2, 100));
  // Answered with 13 and not with the 11 of too little money: this purchase follows one that
  // succeeded.
  EXPECT_EQ(player.BuyCards(Classic).statusCode, 13);
}

TEST_F(Playing, MatchmakingCanBeLeftAndEnteredAgain) {
  Enter(player);
  player.Send(Msg(C_START_GAME));
  player.Await(S_YOU_CANNOT_START_GAME);
  EXPECT_FALSE(player.Has(S_UPDATE_PLAYER_GAME)) << "no cards, no seat";

  player.BuyCards(Classic);
  // Leaving a queue that was not entered does no harm; the start that follows is accepted.
  player.Send(Msg(C_UNQUEUE));
  EXPECT_EQ(player.Ask<SUpdatePlayerGame>(Msg(C_START_GAME)).uid, player.Id);
  EXPECT_EQ(player.Await<Msg::ByteM>(S_GAME_IS_ABOUT_TO_START).value, 10);
  player.Send(Msg(C_UNQUEUE));
  // Goes past the whole countdown of 10 s, so a round that still came would have been seen.
  StepFor(12s, 0.5s);
  EXPECT_FALSE(player.Has(S_NEW_ROUND));

  // Starts with the same cards, since leaving the queue, unlike leaving the lobby or the round,
  // does not cost them.
  const SNewRound round = Play(player);
  // Five seconds to go, no ball drawn yet, and cell 12, the middle of a five by five card (2 * 5 +
  // 2), already marked.
  EXPECT_EQ(std::tuple(round.roundStartCooldown, round.balls->size(), round.cards->at(0).cells->at(12)),
            std::tuple(5, 0u, 1));
  EXPECT_GE(round.players, 10);
  EXPECT_EQ(player.Ask<SPowerUp>(CSlotsSetStops()).status, 2);
  player.Send(Msg(C_LEAVE_GAME));
  player.Await(S_GAME_ABORTED);
  EXPECT_FALSE(Enter(player).cardTypes);
}

TEST_F(Playing, AWinIsPaidBeforeItsResultAndBringsThePrize) {
  // A reference, so the change reaches the running server; it has to come before the round is
  // started. Without bots nobody can take the first place from the player.
  auto& express = server->Get<Rulebook>().Modes.at(Express - 1);
  express.MinBots = express.MaxBots = 0;
  const auto prize = player.Await<SGameModes>().modes->at(0).prizes->at(0);
  player.BuyCards(Express);
  Play(player);
  const auto coins = Balance(player, "Coins");
  const auto supplies = Balance(player, "Supplies");
  // Emptied after the balances were read, so the pushes counted below belong to the round.
  player.Inbox.clear();

  ASSERT_TRUE(StepUntil([&] { return player.Has(S_ROUND_RESULT); }, 200s, 1s));
  // Stepping stops as soon as the result is there, so being last in the inbox means that the
  // rewards were pushed before it.
  EXPECT_EQ(player.Inbox.back()->id, S_ROUND_RESULT);
  const auto result = player.Await<SPlumtideRoundResult>();
  EXPECT_EQ(result.reason, SPlumtideRoundResult::FinishReason::noBallsLeft);
  EXPECT_GT(result.coins, 0);
  // Ends up as the balance of the last push. If none came it stays 0 and the comparison fails.
  std::int64_t pushedCoins = 0;
  while (player.Has(S_UPDATE_PLAYER_RATING)) pushedCoins = player.Await<SUpdatePlayerRating>().balance;
  EXPECT_EQ(pushedCoins, coins + result.coins);
  EXPECT_EQ(Balance(player, "Supplies"), supplies + result.collectibles->at(210));
  EXPECT_TRUE(result.friendshipData && !result.consolationReward);
  EXPECT_EQ(result.firstPlaceRewardProductId, prize);
  // The round's experience may bring a letter too.
  std::vector<std::int64_t> mailed;
  while (player.Has(S_MAILBOX_NEW_MAIL)) mailed.push_back(player.Await<SMailboxNewMail>().message.rewardProductId);
  EXPECT_THAT(mailed, testing::Contains(prize));

  Enter(player);
  // A prize that has been won drops out of what this player is offered.
  EXPECT_THAT(*player.Await<SGameModes>().modes->at(0).prizes, testing::Not(testing::Contains(prize)));
}

TEST_F(Playing, ARoundGoesOnWithoutThePlayerAndCanBeRejoined) {
  player.BuyCards(Marathon);
  const SNewRound dealt = Play(player);
  EXPECT_EQ(player.Ask<SDaub>(CDaub()).status, 2);
  player.Disconnect();
  // With the 4 s below this makes about 24 s; less the 5 s before the start, about 19 s remain for
  // the 7 balls expected on return. Changing either wait changes that number.
  StepFor(20s, 0.5s);

  player.SignIn();
  const auto gameId = static_cast<int>(player.Await<SUnfinishedGame>().gameId);
  StepFor(4s, 0.5s);
  // Signing in announces the unfinished game, but its balls are not sent until the player joins it
  // again.
  EXPECT_FALSE(player.Has(S_BALL));
  // A wrong id is turned down without costing the seat, as the join with the right one still
  // succeeds.
  player.Send(With<CJoin>([&](auto& join) { join.gameId = gameId + 1; }));
  player.Await(S_GAME_ABORTED);

  const auto restored = player.Ask<SNewRound>(With<CJoin>([&](auto& join) { join.gameId = gameId; }));
  EXPECT_EQ(restored.cards->at(0).data, dealt.cards->at(0).data);
  EXPECT_NE(restored.cards->at(0).cells->at(0), 0);
  EXPECT_EQ(std::tuple(restored.roundStartCooldown, restored.balls->size()), std::tuple(0, 7u));
  player.Await<SBall>();
}

TEST_F(Playing, ASeatNeverOutlivesItsAccountOrItsSession) {
  // Signed in but never loaded, each buys cards and sits down at the table of the player.
  const auto seatUnloaded = [&](WirePlayer& who) {
    // Logs in by hand and stops there, which leaves the session signed in but not loaded.
    who.Connect();
    who.Ask<SLoginOK>(With<CLogin>([&](CLogin& login) {
      login.user = who.Name;
      login.password = who.Password;
    }));
    EXPECT_EQ(who.BuyCards(Classic).statusCode, 0);
    // Nothing is pushed to a session that has not loaded.
    who.Send(Msg(C_START_GAME));
    // No answer comes that could be awaited, so the server is given time to handle the start.
    Headless::Settle();
  };
  // The player sits down first, and the others have to join and drop out before this table's
  // countdown ends.
  player.BuyCards(Classic);
  player.Send(Msg(C_START_GAME));
  WirePlayer cancelling(server);
  WirePlayer leaving(server);
  seatUnloaded(cancelling);
  seatUnloaded(leaving);
  EXPECT_EQ(cancelling.Call("POST", "users/{user}/account/cancel").Status, 200);
  leaving.Disconnect();

  // The two seats given up must not keep the round from starting for the one who stayed.
  const SNewRound round = player.Await<SNewRound>(30s);
  EXPECT_FALSE(round.cards->empty());
  auto& rounds = server->Get<Plumtide::Server::Rounds>();
  EXPECT_TRUE(rounds.IsPlaying(player.Id));
  EXPECT_FALSE(rounds.IsPlaying(leaving.Id));
  EXPECT_FALSE(rounds.IsPlaying(cancelling.Id));
}

TEST_F(Playing, APartyPlaysOneRoundAndGrowsCloser) {
  WirePlayer guest(server);
  EXPECT_EQ(Invite(FriendType::player, guest.Id), 2);
  Befriend(guest);
  // An npc is in the party on the invitation alone; a player has to accept first.
  EXPECT_EQ(Invite(FriendType::npc, Devade), 0);
  EXPECT_EQ(Invite(FriendType::player, guest.Id), 0);
  EXPECT_EQ(guest.Await<SGameInvite>().inviterUid, player.Id);
  Accept(guest);
  EXPECT_EQ(guest.Await<STeamMembers>().members->size(), 3u);
  Enter(guest, player.Id);
  guest.BuyCards(Classic);
  player.BuyCards(Classic);
  // Lets the news of the purchases arrive and be cleared, so the next SUpdateTeamMember stems from
  // the guest's C_READY.
  StepFor(2s, 0.5s);
  player.Inbox.clear();
  guest.Send(Msg(PlumtideProtocol::C_READY));
  EXPECT_EQ(player.Await<SUpdateTeamMember>().ToString(), fmt::format(",type=player,friendId={},status=1", guest.Id));

  const int table = player.Ask<SUpdatePlayerGame>(Msg(C_START_GAME)).gameId;
  EXPECT_EQ(guest.Await<SUpdatePlayerGame>().uid, player.Id);
  EXPECT_EQ(guest.Ask<SUpdatePlayerGame>(Msg(C_START_GAME)).gameId, table);

  const auto coins = Balance(player, "Coins");
  const auto result = player.Await<SPlumtideRoundResult>(300s);
  EXPECT_EQ(player.Await<SBall>().ball, guest.Await<SBall>().ball);
  EXPECT_EQ(result.reason, SPlumtideRoundResult::FinishReason::noBingosLeft);
  EXPECT_EQ(std::tuple(result.friendshipData->at(0).friendId, result.friendshipData->at(1).friendId),
            std::tuple(Devade, guest.Id));
  EXPECT_GT(result.friendshipData->at(0).exp, 0);
  // The balance was read after the cards were paid, so the difference is just what the round
  // brought.
  EXPECT_EQ(Balance(player, "Coins"), coins + result.consolationReward->coins + result.friendshipRewards->coins);

  // Each winner goes by one name at the whole table, which gives them one face in each game.
  const auto winners = [](WirePlayer& who) {
    std::vector<std::string> names;
    while (who.Has(SBingoRank().getId())) names.push_back(who.Await<SBingoRank>().playerName.value_or(""));
    return names;
  };
  const std::vector<std::string> seen = winners(player);
  // Two empty lists would be equal too, so there must be winners for the comparison to mean
  // anything.
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(winners(guest), seen);
  EXPECT_THAT(seen, testing::Not(testing::Contains("{#$PlumtideRandomBot$#}")));
}

// The game says that it is ready as soon as it has accepted, cards or none.
TEST_F(Playing, AGuestWithoutCardsFollowsTheHostOnceTheyAreBought) {
  WirePlayer guest(server);
  Befriend(guest);
  EXPECT_EQ(Invite(FriendType::player, guest.Id), 0);
  guest.Await<SGameInvite>();
  Accept(guest);
  guest.Await<STeamMembers>();
  Enter(guest, player.Id);
  guest.Send(Msg(PlumtideProtocol::C_READY));
  player.BuyCards(Classic);
  StepFor(2s, 0.5s);

  guest.Inbox.clear();
  const int table = player.Ask<SUpdatePlayerGame>(Msg(C_START_GAME)).gameId;
  // The guest was ready before having cards, so the host's start is not passed on yet. The
  // purchase below makes up for it and leads to the same table.
  EXPECT_FALSE(guest.Has(SUpdatePlayerGame().getId())) << "no seat to follow to without cards";
  guest.BuyCards(Classic);
  EXPECT_EQ(guest.Await<SUpdatePlayerGame>().uid, player.Id);
  EXPECT_EQ(guest.Ask<SUpdatePlayerGame>(Msg(C_START_GAME)).gameId, table);
}

TEST_F(Playing, APartyHasThreeMembersAndOnlyThoseWhoWereAsked) {
  WirePlayer guest(server);
  Befriend(guest);
  Accept(guest);
  guest.Await<SGameInviteError>();

  EXPECT_EQ(Invite(FriendType::npc, 5), 2);
  Invite(FriendType::npc, Devade);
  Invite(FriendType::npc, Devade + 1);
  Invite(FriendType::player, guest.Id);
  // Two npcs and the guest fill the party beside the host. The guest has not answered yet, so an
  // open invitation holds a place too.
  EXPECT_EQ(Invite(FriendType::npc, Devade + 2), 3);
  // Inviting a member again is answered with 0 even though the party is full.
  EXPECT_EQ(Invite(FriendType::npc, Devade), 0);

  guest.Send(With<CGameInviteDecline>([&](auto& answer) { answer.inviterUid = player.Id; }));
  EXPECT_EQ(player.Await<SRemoveTeamMember>().friendId, guest.Id);
  // Declining freed the place, so the same guest can be asked again.
  Invite(FriendType::player, guest.Id);
  Accept(guest);
  guest.Await<STeamMembers>();
  player.Send(With<CGameInviteKick>([&](auto& kick) { kick.uidToKick = guest.Id; }));
  guest.Await(S_TEAM_KICKED);

  player.Disconnect();
  player.SignIn();
  // Devade and Devade + 1 are left, and the party has outlasted the host's reconnect.
  EXPECT_EQ(player.Await<SEnterLobby>().teamMembers->size(), 2u);

  // One who is no longer there leaves the client's party too.
  player.Send(With<CGameInviteKick>([&](auto& kick) {
    kick.type = FriendType::npc;
    kick.uidToKick = Devade + 2;
  }));
  EXPECT_EQ(player.Await<SRemoveTeamMember>().ToString(), fmt::format(",type=npc,friendId={}", Devade + 2));
}

TEST_F(Playing, ThePrizesTakeTurns) {
  const auto before = player.Await<SGameModes>().modes->at(0);
  // Waits a little longer than the hour, 3'600'000 ms, that lies between two changes. The prize
  // that was second then moves to the front.
  const auto renewed = player.Await<SPrizePool>(3700s);
  EXPECT_EQ(renewed.rewards->front().second, before.prizes->at(1));
  EXPECT_EQ(renewed.updateTime, before.prizePoolUpdateTime + 3'600'000);
}

// The catalog shows what a prize takes; a round offers only those that the player can win.
TEST_F(Playing, APrizeThatNeedsAHigherLevelOrFriendshipIsShownSoAndNotOffered) {
  using Plumtide::Server::Products;
  const auto& world = server->Get<Plumtide::Server::World>();
  const int cup = world.Item("Trophy/c_trophy_cup_03").Id;
  const int statue = world.Item("Trophy/c_trophy_statue_03").Id;
  const auto modes = player.Await<SGameModes>();
  const auto& prizes = *modes.prizePoolConfigs->front().prizes;
  // Looks a prize up by its item. The item has to be in the first pool, as the iterator is
  // dereferenced at once.
  const auto prize = [&](int item) { return *std::ranges::find(prizes, item, &PrizePoolConfig::Prize::gameItem); };
  EXPECT_EQ(prize(cup).playerLvl, 7);
  EXPECT_EQ(prize(statue).npc, 664);
  EXPECT_EQ(prize(statue).npcLvl, 3);

  // Asks the server's own code with the account as it stands at each call, so the answer follows
  // the turns of the prizes.
  const auto offered = [&] {
    return server->Get<Plumtide::Server::GameModes>().PrizesFor(server.AccountOf(player.Id));
  };
  const auto has = [](const std::vector<std::int64_t>& bundles, int item) {
    return std::ranges::count(bundles, Products::CatalogBundle(item)) > 0;
  };
  // Every prize comes round in turn, so a long enough look would show one that is offered.
  for (int period = 0; period < 12; ++period) {
    EXPECT_FALSE(has(offered(), cup));
    EXPECT_FALSE(has(offered(), statue));
    // Carries the clock into the next period, so the loop sees twelve different turns.
    player.Await<SPrizePool>(3700s);
  }
}

}  // namespace
}  // namespace Testing
