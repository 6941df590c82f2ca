/*
 * Checks the game's messages byte by byte in both directions. Outgoing notifies are compared with
 * whole frames. Incoming payloads are written as hex, run through the handlers that the fixture
 * binds, and compared as the JSON of the sync that reaches the bus, where "0 syncs" means that
 * none was raised. The game modes are too large for that, so their tests decode one shared frame,
 * change a field and pass the message on. Messages that cannot be used must log an error and raise
 * nothing.
 */
#include "game/lobby/messages/LobbyHandlers.h"
#include "game/lobby/messages/LobbyNotifies.h"
#include "game/lobby/messages/LobbySyncs.h"
#include "game/modes/messages/GameModeHandlers.h"
#include "game/modes/messages/GameModesSync.h"
#include "game/round/messages/RoundHandlers.h"
#include "game/round/messages/RoundNotifies.h"
#include "game/round/messages/RoundSyncs.h"
#include "protocol/game/GameModeMessages.h"
#include "support/WireTest.h"

using Plumtide::PlatformClient::Handlers::Sync::Lobby::Domain::GameModeData;
using Plumtide::PlatformClient::Messages::Notify::Game::BingoCallNotify;
using Plumtide::PlatformClient::Messages::Notify::Game::CellDaubedNotify;
using Plumtide::PlatformClient::Messages::Notify::Game::JoinGameNotify;
using Plumtide::PlatformClient::Messages::Notify::Game::LeaveGameNotify;
using Plumtide::PlatformClient::Messages::Notify::Game::PerformPowerupNotify;
using Plumtide::PlatformClient::Messages::Notify::Lobby::CardPackBoughtNotify;
using Plumtide::PlatformClient::Messages::Notify::Lobby::EnterCardsSelectionNotify;
using Plumtide::PlatformClient::Messages::Notify::Lobby::EnterMatchmakingNotify;
using Plumtide::PlatformClient::Messages::Notify::Lobby::EnterPackSelectionNotify;
using Plumtide::PlatformClient::Messages::Notify::Lobby::EnterToLobbyNotify;
using Plumtide::PlatformClient::Messages::Notify::Lobby::LeaveLobbyNotify;
using Plumtide::PlatformClient::Messages::Notify::Lobby::LeaveMatchmakingNotify;
using Plumtide::PlatformClient::Messages::Notify::Lobby::RerollPowerUpsNotify;
using Plumtide::PlatformClient::Messages::Sync::Game::BingoRankSync;
using Plumtide::PlatformClient::Messages::Sync::Game::CellDaubedSync;
using Plumtide::PlatformClient::Messages::Sync::Game::ComboMadeSync;
using Plumtide::PlatformClient::Messages::Sync::Game::GameAbortedSync;
using Plumtide::PlatformClient::Messages::Sync::Game::GameLoadedSync;
using Plumtide::PlatformClient::Messages::Sync::Game::GameOverSync;
using Plumtide::PlatformClient::Messages::Sync::Game::OwnBingoCalledSync;
using Plumtide::PlatformClient::Messages::Sync::Game::PlayerCountChangedSync;
using Plumtide::PlatformClient::Messages::Sync::Game::PowerUpPlacedSync;
using Plumtide::PlatformClient::Messages::Sync::Game::PowerUpRewardSync;
using Plumtide::PlatformClient::Messages::Sync::Game::RollNewBallSync;
using Plumtide::PlatformClient::Messages::Sync::Game::UnfinishedGameSync;
using Plumtide::PlatformClient::Messages::Sync::Lobby::CardPackBoughtSync;
using Plumtide::PlatformClient::Messages::Sync::Lobby::EnterToLobbySync;
using Plumtide::PlatformClient::Messages::Sync::Lobby::GameAboutToStartSync;
using Plumtide::PlatformClient::Messages::Sync::Lobby::GameModesSync;
using Plumtide::PlatformClient::Messages::Sync::Lobby::PrizePoolUpdateSync;
using Plumtide::PlatformClient::Messages::Sync::Lobby::RerollPowerUpsSync;
using Plumtide::PlatformClient::Messages::Sync::Lobby::UpdatePlayerGameSync;
using Plumtide::Services::Game::Domain::Config::BingoPayoutData;
using Plumtide::Services::Lobby::Domain::CardConfig;
using Plumtide::Services::Lobby::Domain::CardPackData;
using Plumtide::Services::Lobby::Domain::CardType;

namespace Testing {
namespace {

using namespace Plumtide::Services::Game;
using namespace Plumtide::Services::GameModes;
using namespace Plumtide::Services::Lobby;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyData;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;
using testing::ElementsAre;
using testing::HasSubstr;

// The handlers are bound before the services start, so they are in place when the first message
// comes.
struct GameMessages : WireTest {
  GameMessages() {
    BindGameModeHandlers(*Services);
    BindLobbyHandlers(*Services);
    BindRoundHandlers(*Services);
    Services->Start();
  }
};

TEST_F(GameMessages, NotifiesLeaveAsTheseFrames) {
  // A frame is a two-byte message id, a four-byte length and the content, high byte first. The
  // length leaves out the first six bytes: here it is 9, one byte of 00 and eight for the inviter.
  EXPECT_EQ(FrameOf(EnterToLobbyNotify{.Inviter = 7}), Hex("01F4 00000009 00 0000000000000007"));
  EXPECT_EQ(FrameOf(LeaveLobbyNotify{.Inviter = 7}), Hex("01FA 00000009 00 0000000000000007"));
  EXPECT_EQ(FrameOf(EnterCardsSelectionNotify{.CardPackId = 2}), Hex("01FB 0000000D 00 0000000000000000 00000002"));
  EXPECT_EQ(FrameOf(EnterPackSelectionNotify()), Hex("01FC 0000000A 00 0000000000000000 00"));
  // The amount has one byte on the wire, so of 300, which is 012C, just 2C is sent.
  EXPECT_EQ(FrameOf(CardPackBoughtNotify{.GameModeId = 3, .CardPackId = 1, .CardAmount = 300}),
            Hex("01F7 0000000B 00 0000000000000003 01 2C"));
  EXPECT_EQ(FrameOf(RerollPowerUpsNotify()), Hex("01F8 00000001 00"));
  EXPECT_EQ(FrameOf(EnterMatchmakingNotify()), Hex("0136 00000001 00"));
  EXPECT_EQ(FrameOf(LeaveMatchmakingNotify()), Hex("02D0 00000001 00"));
  EXPECT_EQ(FrameOf(CellDaubedNotify{.CardIndex = 2, .CellIndex = 12}), Hex("01F5 00000003 00 02 0C"));
  EXPECT_EQ(FrameOf(BingoCallNotify{.CardIndex = 1}), Hex("01F6 00000002 00 01"));
  // An unset power-up goes out as -1, which is FFFFFFFF.
  EXPECT_EQ(FrameOf(PerformPowerupNotify()), Hex("01F9 00000005 00 FFFFFFFF"));
  EXPECT_EQ(FrameOf(JoinGameNotify{.GameId = 9}), Hex("0146 00000009 00 00000009 00000000"));
  EXPECT_EQ(FrameOf(LeaveGameNotify()), Hex("0137 00000001 00"));
}

TEST_F(GameMessages, TheLobbyKeepsAbsentApartFromEmpty) {
  // A count of FFFFFFFF stands for an absent list, hence the null card types. With a leading 00
  // the payload ends after the prize, so the team members are null as well.
  EXPECT_THAT(SyncOf<EnterToLobbySync>(405, "00 0000000000000003 FFFFFFFF 00000001 00000004 0000000000000009"),
              HasSubstr(R"("GameModeId":3,"CardTypes":null,"PowerUpIds":[4],"Prize":9,"TeamMembers":null)"));
  // This sync does not keep the difference: an absent list of card types arrives as an empty one.
  EXPECT_THAT(SyncOf<CardPackBoughtSync>(404, "00 0B FFFFFFFF"),
              HasSubstr(R"("Status":"NotEnoughMoney","CardType":[])"));
  // A status without a name is kept as its number, 63 in hex being 99.
  EXPECT_THAT(SyncOf<CardPackBoughtSync>(404, "00 63 00000002 01 04"),
              HasSubstr(R"("Status":"99","CardType":["Basic","Diamond"])"));
  EXPECT_THAT(SyncOf<RerollPowerUpsSync>(406, "00 00 00000002 0008 0001"),
              HasSubstr(R"("PowerUpIds":[8,1],"Status":"Success")"));
  // One entry follows the count, from pack 2 to item 3, and then the time, 4. The number at the
  // very front is not part of what is compared.
  EXPECT_THAT(
      SyncOf<PrizePoolUpdateSync>(407, "00 0000000000000001 00000001 00000002 0000000000000003 0000000000000004"),
      HasSubstr(R"("PackToItemMap":{"2":3},"UpdateTime":4)"));
  EXPECT_THAT(SyncOf<GameAboutToStartSync>(1, "00 0117 0A"), HasSubstr(R"("Timer":10)"));
  // The user comes before the game on the wire, the reverse of the JSON.
  EXPECT_THAT(SyncOf<UpdatePlayerGameSync>(215, "00 00000001 00000002"), HasSubstr(R"("GameId":2,"UserId":1)"));

  const auto& entered = Record<EnterToLobbySync>();
  // The leading 01 adds the team members at the end. The card types are empty and the power-ups
  // absent this time, the other way round from the first payload.
  Receive(405, "01 0000000000000003 00000000 FFFFFFFF 0000000000000000 00000001 00000003 'npc' 0000000000000005 02");
  const auto member = entered.at(0).TeamMembers->at(0);
  EXPECT_EQ(std::tuple(member.type, member.friendId, member.status), std::tuple(Nio::FriendType::npc, 5, 2));
}

/// A card's numbers 7, 75 and 1 up to `cells`, the first daubed, the second falsely.
std::string NewRound(std::string_view cardCount, int cells = 25) {
  // Each list starts with its length in eight hex digits. The length follows `cells`, so 24 gives
  // a card that is well formed but one cell short.
  std::string numbers = fmt::format("{:08X} 07 4B", cells);
  std::string states = fmt::format("{:08X} 00000001 FFFFFFFF", cells);
  // Starts at 2 because the first two cells are already written.
  for (int cell = 2; cell < cells; ++cell) {
    numbers += " 01";
    states += " 00000000";
  }
  // The count of cards is a parameter, but one card is always written. "02" thus announces a card
  // that never comes, and "FF" reads as -1. After the card come the balls 7 and 16, the
  // collectible 104 held twice, the cooldown, the start amount, the 20 players (0014), a winner,
  // the power-ups and the ids of mode and pack.
  return fmt::format(
      "00 {} 00000001 03"
      "00000001 00000001 01 {} {} 00000001 0C 00000068 FFFFFFFF"  // the card
      "00000002 07 10  00000001 0000000000000068 0000000000000002  05 00000063 00000004 0014"
      "00000001 00000001 01 00000001 0042  00000002 00000006 00000001  01 08 0000000000000003 0000000000000002",
      cardCount, numbers, states);
}

TEST_F(GameMessages, ARejoinedRoundKeepsItsLockedCards) {
  std::string numbers = "7,75";
  std::string states = R"("Daubed","FalseDaub")";
  // Builds the expected text in step with the payload: two special cells and then 23 plain ones
  // make 25.
  for (int cell = 2; cell < 25; ++cell) {
    numbers += ",1";
    states += R"(,"Undaubed")";
  }
  EXPECT_THAT(
      SyncOf<GameLoadedSync>(160, NewRound("01")),
      HasSubstr(
          R"("GameModeId":3,"CardPackConfigId":2,"Cards":[{"Numbers":[)" + numbers + R"(],"DaubStates":[)" + states +
          R"(],)"
          R"("Collectibles":{"12":104},"CardType":"Gold","IsLocked":true}],"PlayerCount":20,"PowerUpEnergy":8,)"
          R"("PowerUpIndex":1,"PowerUpIds":[6,1],"Balls":[7,16],"BingoStartAmount":4,"RoundStartCooldown":5,)"
          R"("AlreadyCollectedCollectibles":{"104":2},"Winners":[{"PlayerName":"B","BingoRank":1,"IsNpc":true}])"));
}

TEST_F(GameMessages, TheRoundsEventsReachTheBus) {
  EXPECT_THAT(SyncOf<RollNewBallSync>(400, "00 4B"), HasSubstr(R"("BallValue":75)"));
  // The status, 02, stands before the cell, 0C or 12, while the JSON has them the other way round.
  EXPECT_THAT(SyncOf<CellDaubedSync>(401, "00 01 02 0C 04 01"),
              HasSubstr(R"("CardId":1,"CellIndex":12,"Status":"FalseDaub","PowerUpEnergy":4,"IsFromPowerUp":true)"));
  // Bits 0, 23, 24 and 25 are set in the mask 03800001. A card has cells 0 to 24, so bit 25 gives
  // no index, though the mask itself is passed on whole.
  EXPECT_THAT(SyncOf<OwnBingoCalledSync>(402, "01 01 00000001 00000001 004C 03800001 0000000A 06 00 00000003"),
              HasSubstr(R"("Status":"Success","CardId":1,"BingoRank":3,"PowerUpEnergy":6,"Patterns":[{"Name":"L",)"
                        R"("OccurredCellIndexes":[0,23,24],"PatternMask":58720257,"Points":10}])"));
  // An absent list of patterns becomes an empty one, with 0 points.
  EXPECT_THAT(SyncOf<ComboMadeSync>(403, "00 02 FFFFFFFF 07"),
              HasSubstr(R"("CardId":2,"Points":0,"Patterns":[],"PowerUpEnergy":7)"));
  EXPECT_THAT(SyncOf<PowerUpPlacedSync>(408, "00 01 02 00000005 09"),
              HasSubstr(R"("CardIndex":2,"CellIndex":9,"PowerUpId":5,"Status":"NotEnoughEnergy")"));
  EXPECT_THAT(SyncOf<BingoRankSync>(410, "01 01 00000001 0042 00000002 00"),
              HasSubstr(R"("PlayerName":"B","BingoRank":2,"IsNpc":true)"));
  EXPECT_THAT(SyncOf<UnfinishedGameSync>(412, "00 0000000000000009"), HasSubstr(R"("GameId":9)"));
  // The number of players comes as text, the characters 0031 and 0032 making "12", under the key
  // 22.
  EXPECT_THAT(SyncOf<PlayerCountChangedSync>(169, "00 00000001 00000022 00000002 0031 0032"),
              HasSubstr(R"("PlayerCount":12)"));
  // Another key is passed over quietly: no sync, and no error expected either.
  EXPECT_EQ(SyncOf<PlayerCountChangedSync>(169, "00 00000001 00000023 00000001 0031"), "0 syncs");
  EXPECT_THAT(SyncOf<GameAbortedSync>(123, "00"), testing::StartsWith("{"));
  // The ranks, the empty collectibles and one friend come first, then 64 in hex for 100 coins and
  // 3 diamonds. The byte 01 announces the consolation reward, whose own collectibles are absent
  // and stay null. The energy, 8, stands at the very end, far from the other currencies.
  EXPECT_THAT(
      SyncOf<GameOverSync>(
          173,
          "01 00000001 00000002 00000000"
          "00000001 0000000000000001 00000003 'npc' 0000000000000005 0000000000000006 00000007"
          "00000064 00000003 0000000B 'noBallsLeft' 0000000000000009 00"
          "01 0000000000000001 0000000000000002 0000000000000003 0000000000000004 0000000000000005 FFFFFFFF"
          "00000008"),
      HasSubstr(R"("Coins":100,"Diamonds":3,"Energy":8,"Collectibles":{},"Friends":[{"FriendId":5,"Experience":6,)"
                R"("LastClaimedLevel":7}],"CardRanks":[2],"FinishReason":"NoBallsLeft","FirstPlaceRewardProductId":9,)"
                R"("ConsolationReward":{"Exp":1,"Coins":2,"Gems":3,"Energy":4,"GameItemId":5,"Collectibles":null},)"
                R"("FriendshipRewards":null)"));
}

TEST_F(GameMessages, APowerUpPaysAnItemBeforeEnergyBeforeACurrency) {
  // Every payload also carries 150 (96 in hex) of currency 2, so the currency is what remains when
  // energy and item are both zero. The two amounts at the end belong to the currency and to the
  // item.
  const auto reward = [this](std::string_view energyAndItem) {
    return SyncOf<PowerUpRewardSync>(
        409, fmt::format("01 00000006 {} 00000000 00000000 FFFFFFFF 01 0C 00000002 00000096 00000004", energyAndItem));
  };
  // Both 3 energy and item 104 are present, and the item wins with its own amount, 4.
  EXPECT_THAT(reward("03 00000068"),
              HasSubstr(R"("PowerUpId":6,"CardId":1,"CellId":12,"RewardId":104,"RewardAmount":4)"));
  EXPECT_THAT(reward("03 00000000"), HasSubstr(R"("RewardId":5,"RewardAmount":3)"));
  EXPECT_THAT(reward("00 00000000"), HasSubstr(R"("RewardId":2,"RewardAmount":150)"));
}

TEST_F(GameMessages, AnUnusableRoundMessageIsLoggedAndRaisesNothing) {
  ExpectError("lacks some of its 2 cards");
  // One card is written where two are announced. The whole round is refused, and the card that did
  // arrive is not used.
  EXPECT_EQ(SyncOf<GameLoadedSync>(160, NewRound("02")), "0 syncs");
  ExpectError("lacks some of its -1 cards");
  EXPECT_EQ(SyncOf<GameLoadedSync>(160, NewRound("FF")), "0 syncs");
  ExpectError("a card's numbers are 24, not 25");
  EXPECT_EQ(SyncOf<GameLoadedSync>(160, NewRound("01", 24)), "0 syncs");
  ExpectError("lacks a number of players");
  // The key is right, but its text is the letter x (0078) and not a number.
  EXPECT_EQ(SyncOf<PlayerCountChangedSync>(169, "00 00000001 00000022 00000001 0078"), "0 syncs");
  ExpectError("lacks friendshipData");
  EXPECT_EQ(
      SyncOf<GameOverSync>(173, "00 FFFFFFFF FFFFFFFF FFFFFFFF 00000000 00000000 00000001 '1' 0000000000000000 00 00"),
      "0 syncs");
}

// The starting point of the mode tests, a message with a single mode. Quoted words are text, with
// their length in front, and the leading 03 says that the parts of versions 1 to 3 follow at the
// end. Several values are odd on purpose, such as the price above 32 bits and the uneven pattern
// rows, so a change here shows in the expectations of the tests below.
constexpr std::string_view GameModes =
    "03 00000001 0000000000000007 00000001 004D 00000001 006B 0000000000000002 0000000000000001"
    "00000001 0000000000000009 00000000000003E8 00000005 01 00000002 00000014 01"
    // One pack with one price and one type of card.
    "00000001 01 FFFFFFFF 04 03 01 FFFFFFFF 0000000000000000 00000001 00000004 'gems' 0000000100000019"
    "00000001 FFFFFFFF 03 00000032 00000002 00000003 00000004 00"
    "00000BB8 3FC00000 00000006 40000000 00000001 0045"  // balls
    "01 00 01"                                           // daubs
    // One pattern, whose second row is too long.
    "00000002 00000001 00000001 0050 00000002 00000002 00000101 00000001 00000003 00000000 00000001 00000001 0000000A "
    "00 01 01"
    "01 00 01 00 00000004"                                                                    // calls
    "00000000 00000001 00000001 00000064 00000000"                                            // the older payouts
    "01 0A 05 01 02 40000000 00000002 00000001 00000002 00000001 00000002 00000001 00000002"  // power-ups
    "01 00000005 'coins' 000000000000000A 00000006 'energy' 0000000000000001 FFFFFFFF FFFFFFFF"
    "00000001 00000002 00000003 00000004 01 00000001 00000002"  // autoplay, chat, winning
    // Versions 1, 2 and 3.
    "00000001 00000001 00000001 00000008 00000006 00000001 0030"
    "00000001 0000000000000001 FFFFFFFF FFFFFFFF 00000000 00000000"
    "00000001 00000001 00000001 00000068 FFFFFFFF 00000003";

struct GameModeRules : GameMessages {
  /// What the client makes of the rules above after a change to them. Null if it refuses them.
  std::shared_ptr<GameModeData> ModeWith(const std::function<void(Nio::SGameModes::GameMode&)>& change) {
    // Recording starts before the message is handed over, and anew at each call, so the first sync
    // is the one that this change produced.
    const auto& syncs = Record<GameModesSync>();
    const Nio::MsgPtr message = Nio::DecodeFrame(HexFrame(413, GameModes), *Factory);
    // Changes the decoded message, so a test can alter one field without counting bytes. The cast
    // to a reference throws if the frame decodes to another type.
    change(dynamic_cast<Nio::SGameModes&>(*message).modes->at(0));
    Server->Receive(*message);
    // A refused message raises no sync. That is the null which the refusal tests look for.
    return syncs.empty() ? nullptr : syncs[0].GameModes.at(0);
  }
};

TEST_F(GameModeRules, AreTakenFromTheirFrame) {
  const auto mode = ModeWith([](auto&) {});
  EXPECT_EQ(std::tuple(mode->Id, mode->Name, mode->DescriptionLocaId, mode->LevelRequirement),
            std::tuple(7, "M", "k_desc", 2));
  EXPECT_EQ(std::tuple(mode->Prizes->at(0), mode->PrizePoolUpdateTime, mode->MaxBingos, mode->PlayerCountRange.Max),
            std::tuple(9, 1000, 5, 20));

  const CardPackData& pack = mode->CardPackData.at(0);
  EXPECT_EQ(std::tuple(pack.Id, pack.UnlockLevel, pack.MaxCardCount, pack.IsVisible), std::tuple(1, 4, 3, true));
  // The amount on the wire is 0000000100000019. Its low 32 bits are kept, and 19 in hex is 25.
  EXPECT_THAT(pack.Prices, ElementsAre(CurrencyData{CurrencyType::Diamonds, 25}));
  const CardConfig& gold = pack.CardConfigs.at(CardType::Gold);
  // The first four values stand with the pack. The 8 comes from the version parts at the end of
  // the frame and still has to find its way to this card type.
  EXPECT_EQ(std::tuple(gold.Weight, gold.MultiplierCoins, gold.MultiplierSupplies, gold.MultiplierConsumables,
                       gold.MultiplierPrizePool),
            std::tuple(50, 2, 3, 4, 8));

  const auto& pattern = *mode->BingoPatternConfig.Patterns.at(0);
  // The second row is sent as 0, 1, 1 and cut to two cells. In the first row the value 0101 comes
  // out as 1.
  EXPECT_THAT(pattern.Layout, ElementsAre(ElementsAre(1, 1), ElementsAre(0, 1)));
  EXPECT_EQ(std::tuple(pattern.Points, pattern.ShouldAutoFind, pattern.PossibleRandomBingo, pattern.ShouldAutoCall),
            std::tuple(10, false, true, true));

  const auto& balls = mode->BallDispenseConfig;
  // The delay is 0BB8, or 3000, and the speed 3FC00000 is the float 1.5.
  EXPECT_EQ(std::tuple(balls.SpawnDelay, balls.BallSpeed, balls.BallLimit, balls.AnimationType),
            std::tuple(3000, 1.5f, 6, "E"));
  EXPECT_EQ(std::tuple(mode->DaubConfig.FalseDaubing, mode->DaubConfig.DaubCorrection, mode->IsAutoPlayEnabled),
            std::tuple(true, false, true));
  const auto& calls = mode->BingoCallConfig;
  EXPECT_EQ(std::tuple(calls.EnableCallButton, calls.FalseBingoCall, calls.CallLocksCard, calls.FalseBingoCooldown),
            std::tuple(true, false, false, 4));
  EXPECT_EQ(std::tuple(mode->PowerUpConfig.PowerUpEnergyCost, mode->PowerUpConfig.PowerUpStartEnergy),
            std::tuple(10, 5));
  EXPECT_EQ(mode->PowerUpConfig.AvailablePowerUps.size(), 8u);
  // The frame holds two prices here, 10 coins and then 1 energy. The second is the one for a
  // re-roll.
  EXPECT_EQ(mode->PowerUpRollConfig.ReRollPrice, (CurrencyData{CurrencyType::Energy, 1}));
  EXPECT_EQ(mode->WinConfig.AmountOfFullCardPatterns, 2);
  // The older payouts offer 100 for the same rank, so the 3 shows that the newer table is
  // preferred. Its entry has no name, and the id, 68 in hex or 104, decides the currency.
  EXPECT_EQ(mode->BingoRewardConfig.BingoPayoutTable.at(1), (BingoPayoutData{CurrencyType::TimberPlanks, 3}));
}

TEST_F(GameModeRules, TheTwoPayoutTablesFallBackDifferently) {
  struct Case {
    bool IsLegacy;
    std::string Name;
    int Id;
    CurrencyType Paid;
  };
  // A known name wins over the id: "currency_dices" pays dice although id 6 means diamonds. The
  // name "0" leaves it to the id in both tables. Id 999 ends as no currency in the newer table and
  // as coins in the older one, where "nothing" also gives coins in spite of its id 6.
  const Case cases[] = {
      {false, "currency_dices", 6, CurrencyType::Dice},
      {false, "0", 6, CurrencyType::Diamonds},
      {false, "", 999, CurrencyType::None},
      {true, "currency_wine", 6, CurrencyType::Wine},
      {true, "0", 6, CurrencyType::Diamonds},
      {true, "nothing", 6, CurrencyType::Coins},
      {true, "", 999, CurrencyType::Coins},
  };
  ExpectError("Gamemode couldn't find reward currency with name 0");
  for (const Case& payout : cases) {
    const auto mode = ModeWith([&](Nio::SGameModes::GameMode& wire) {
      // Both tables are given the same name and id, so one change serves either kind of case. The
      // amount is 100 in both, set here for the newer table and already in the frame for the
      // older.
      wire.cardRewards.bingoPayoutCollectibleName = payout.Name;
      wire.cardRewards.bingoPayoutCurrencyTypeId = payout.Id;
      (*wire.cardRewards.bingoPayoutTable)[1] = {payout.Id, payout.Name, 100};
      // Without the newer table the mode falls back on the older payouts. This comes last because
      // the line before writes into the table.
      if (payout.IsLegacy) wire.cardRewards.bingoPayoutTable.reset();
    });
    // The name is printed on failure, since seven cases share this line.
    EXPECT_EQ(mode->BingoRewardConfig.BingoPayoutTable.at(1), (BingoPayoutData{payout.Paid, 100})) << payout.Name;
  }
  // The name "0" occurs in both tables, yet the error is logged once in all seven cases.
  EXPECT_EQ(CountLogged("couldn't find reward currency"), 1);
}

TEST_F(GameModeRules, AModeThatCannotBePlayedFailsTheWholeMessage) {
  ExpectError("lacks players");
  // Each change below spoils one thing in an otherwise valid mode, and null means that the whole
  // message was dropped.
  EXPECT_FALSE(ModeWith([](auto& mode) { mode.players.reset(); }));
  ExpectError("no currency tokens");
  EXPECT_FALSE(ModeWith(
      [](auto& mode) { mode.powerUpRerollConfig.rerollPrice.primaryPrice.currency = Nio::CurrencyType::tokens; }));
  ExpectError("lists Gold twice");
  // The pack already has a card type with id 3, which is Gold, so the added entry repeats it.
  EXPECT_FALSE(ModeWith([](auto& mode) { mode.cardPackConfigs->at(0).cardConfigs->push_back({.id = 3}); }));
  ExpectError("too short");
  // A row that is too long is cut, but one with a single cell beside a row of two is refused.
  EXPECT_FALSE(ModeWith([](auto& mode) { mode.bingoPattern.patterns->at(0).pattern->at(1)->resize(1); }));
  ExpectError("no rows");
  EXPECT_FALSE(ModeWith([](auto& mode) { mode.bingoPattern.patterns->at(0).pattern->clear(); }));
}

}  // namespace
}  // namespace Testing
