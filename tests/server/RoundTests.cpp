// The rules of a round, without sockets or accounts.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/codec/Frames.h"
#include "protocol/game/PlumtidePlayerMsgFactory.h"
#include "server/game/Round.h"

namespace Plumtide::Server {
namespace {

using namespace Nio;
using testing::AllOf;
using testing::Ge;
using testing::Le;

enum Mode { Classic = 1, Marathon, FullHouse, Express };
enum DaubStatus { Success, WrongRequest, FalseDaub, UnDaub, InCorrect };
constexpr int Silver = 2;
// Cells are numbered down the columns, five to each. 0x1F is bits 0 to 4, the first column, and
// 0x108421 is bits 0, 5, 10, 15 and 20, the first row. The two share cell 0, so together they are
// nine cells.
constexpr int FirstColumn = 0x1F;
constexpr int FirstRow = 0x108421;

// Plays one seat by hand. Time moves only when a test or a helper calls Advance, and whatever the
// round sends the seat collects in heard until Take removes it.
class RoundRules : public testing::Test {
 protected:
  // Replaces the round and the seat, so a test may call it again. It leaves heard as it is:
  // messages of the earlier round stay until they are taken.
  void Begin(Mode mode, std::vector<int> cardTypes = {1}, std::vector<int> powerUps = {}) {
    round.emplace(1, *world, *rules, *rules->FindMode(mode));
    // Each message goes through the codec and back before it is kept, so the tests see what a
    // client would decode, not the object that the round built.
    const auto record = [this](const Msg& message) {
      if (isListening) heard.push_back(DecodeFrame(EncodeFrame(const_cast<Msg&>(message)), factory));
    };
    seat = &round->AddPlayer({.UserId = 1,
                              .Name = "Ann",
                              .Ticket = {.CardTypes = std::move(cardTypes), .PowerUps = std::move(powerUps)},
                              .Collectibles = {&world->Currency("WoodenLog")},
                              .Send = {Lifetime::Forever(), record}});
  }

  /// Takes all messages of the class that have been sent so far.
  template <class T>
  std::vector<T> Take() {
    std::vector<T> taken;
    // Matches are copied out as they are erased, so a second Take returns only what was sent
    // since. Messages of other classes stay in their order.
    std::erase_if(heard, [&](const MsgPtr& message) {
      const auto* typed = dynamic_cast<const T*>(message.get());
      if (typed != nullptr) taken.push_back(*typed);
      return typed != nullptr;
    });
    return taken;
  }

  const BingoCard& Card(int id = 0) const { return seat->Cards().at(id); }
  bool IsDrawn(int cell, int cardId = 0) const { return round->IsDrawn(Card(cardId).Numbers.at(cell)); }

  // Passes as many seconds as the number needs, without a limit, so the number must still be able
  // to come up in this round.
  void DrawUntil(int cell, int cardId = 0) {
    while (!IsDrawn(cell, cardId)) round->Advance(1s);
  }

  // Plays card 0 only. Cells that are already daubed, such as the free one, are left out, and each
  // number is drawn first because an early daub is answered as an error.
  void Daub(int mask) {
    for (const int cell : Scenes::Game::ConvertBitMaskToIndexes(mask & ~Card().Daubed)) {
      DrawUntil(cell);
      seat->Daub(0, cell);
    }
  }

  // Older answers are dropped first, so that the one read belongs to this daub. -1 means that the
  // round sent no answer at all.
  int StatusOfDaub(int cardId, int cell) {
    Take<SDaub>();
    seat->Daub(cardId, cell);
    const auto answers = Take<SDaub>();
    return answers.empty() ? -1 : answers[0].status;
  }

  // Returns the outcome of the first seat to finish. The callback runs after each second's draw,
  // but not once the seat's round is ending. The limit of 400 seconds turns an endless round into
  // a failure instead of a hang.
  Round::Outcome Finish(const std::function<void()>& eachSecond = [] {}) {
    for (int second = 0; second < 400; ++second) {
      if (auto finished = round->Advance(1s); !finished.empty()) return finished[0];
      if (!round->IsEnding(*seat)) eachSecond();
    }
    throw std::runtime_error("The round never ends");
  }

  /// Daubs and calls all that can be.
  void PlayWell() {
    for (int id = 0; id < std::ssize(seat->Cards()); ++id) {
      for (int cell = 0; cell < CellsPerCard; ++cell) {
        if (!Card(id).IsLocked && IsDrawn(cell, id)) seat->Daub(id, cell);
      }
      // Scores a copy, so that whatever Score changes stays off the seat's card. A call without a
      // bingo would cool or lock the card.
      if (!BingoCard(Card(id)).Score(round->Mode.Callable).empty()) seat->Call(id);
    }
    seat->UsePowerUp();
  }

  // The order matters: the rules are loaded from the world, and members are initialized as
  // declared.
  std::shared_ptr<World> world = World::Load();
  std::shared_ptr<Rulebook> rules = Rulebook::Load(*world);
  PlumtidePlayerMsgFactory factory;
  std::optional<Round> round;
  Seat* seat = nullptr;
  bool isListening = true;
  std::vector<MsgPtr> heard;
};

TEST_F(RoundRules, ADaubCountsOnlyOnADrawnNumber) {
  Begin(Classic, {1}, {1});
  EXPECT_EQ(StatusOfDaub(0, 0), InCorrect);
  EXPECT_EQ(StatusOfDaub(1, 0), WrongRequest);
  Daub(MaskOfCell(0));
  EXPECT_EQ(Take<SDaub>().at(0).ToString(), ",cardId=0,status=0,index=0,energy=4,powerUp=False");
  EXPECT_EQ(StatusOfDaub(0, 0), -1);
}

TEST_F(RoundRules, AFalseDaubCanBeTakenBackOrComeTrue) {
  Begin(Marathon);
  const int spoiled = Card().Collectibles.begin()->first;
  EXPECT_EQ(StatusOfDaub(0, spoiled), FalseDaub);
  // A false daub is told to the client as -1 in the card's cells.
  EXPECT_EQ(round->StateFor(*seat).cards->at(0).cells->at(spoiled), -1);
  EXPECT_EQ(StatusOfDaub(0, spoiled), UnDaub);
  EXPECT_EQ(StatusOfDaub(0, spoiled), FalseDaub);
  DrawUntil(spoiled);
  EXPECT_TRUE(Card().IsDaubed(spoiled));
  // StatusOfDaub has taken its own answer, so this shows that a false daub comes true silently.
  // The next line shows that the cell's collectible is not paid for it.
  EXPECT_TRUE(Take<SDaub>().empty());
  EXPECT_TRUE(seat->Winnings().empty());

  Begin(FullHouse);
  EXPECT_EQ(StatusOfDaub(0, 0), FalseDaub);
  // In this mode a second daub gets no answer and takes nothing back.
  EXPECT_EQ(StatusOfDaub(0, 0), -1);
}

TEST_F(RoundRules, AFalseCallCoolsOrLocksTheCard) {
  Begin(Marathon);
  seat->Daub(0, 0);
  seat->Call(0);
  EXPECT_EQ(Take<SBingo>().at(0).status, 2);
  // While the card cools, a daub is refused outright. After three seconds the false daub of cell 0
  // is gone and the card takes daubs again.
  EXPECT_EQ(StatusOfDaub(0, 1), InCorrect);
  round->Advance(3s);
  EXPECT_EQ(Card().FalselyDaubed, 0);
  EXPECT_EQ(StatusOfDaub(0, 1), FalseDaub);

  Begin(FullHouse);
  seat->Call(0);
  EXPECT_TRUE(round->StateFor(*seat).cards->at(0).locked);
  EXPECT_EQ(Finish().Reason, Round::FinishReason::allCardsLocked);
}

TEST_F(RoundRules, TwoLinesInOneCallTakeTwoRanksAndPayByTheCardsType) {
  Begin(Classic, {Silver});
  Daub(FirstColumn | FirstRow);
  int points = 0;
  for (const SCombo& combo : Take<SCombo>()) {
    for (const auto& pattern : *combo.patterns) points += pattern.points;
  }
  // Three tiny bingos and a jumping one in each line, and a jumping one from end to end over the free cell.
  EXPECT_EQ(points, 9 * Silver);

  seat->Call(0);
  const SBingo bingo = Take<SBingo>().at(0);
  // One answer covers both lines and carries the better rank. The ranks are announced one by one,
  // as 1 and 2.
  EXPECT_EQ(std::tuple(bingo.status, bingo.bingoRank, bingo.patterns->size()), std::tuple(0, 1, 2u));
  const auto ranks = Take<SBingoRank>();
  EXPECT_EQ(std::tuple(ranks.size(), ranks.at(1).bingoRank, ranks.at(1).playerName), std::tuple(2u, 2, "Ann"));

  const Amounts won = Finish().Seat.Winnings();
  EXPECT_EQ(won.at("Coins"), (round->Mode.PayoutOf(1).at("Coins") + round->Mode.PayoutOf(2).at("Coins")) * Silver);
  // The combos give 9 * 2 = 18 and the two bingos 2 * 2 = 4, so 22 in all.
  EXPECT_EQ(won.at("Supplies"), points + 2 * Silver);
  EXPECT_EQ(won.at("WoodenLog"), rules->CollectiblesPerCard * Silver);
}

TEST_F(RoundRules, OneDaubPaysThreeCombosAtMost) {
  Begin(Marathon);
  // 0x1CE7 is the block of three by three cells in the corner, with cell 6 in its middle. Daubed
  // last, cell 6 completes four lines of three at once: 5-6-7, 1-6-11, 0-6-12 and 2-6-10. Only
  // three are paid.
  Daub(0x1CE7 & ~MaskOfCell(6));
  Take<SCombo>();
  Daub(MaskOfCell(6));
  EXPECT_EQ(Take<SCombo>().at(0).patterns->size(), 3u);
}

TEST_F(RoundRules, EachPowerUpDoesItsOwnThing) {
  // With full energy from the start, a power-up can be used before anything is daubed.
  rules->PowerUps.StartEnergy = rules->PowerUps.EnergyLimit;
  // For these three the id is also the number of cells daubed on each card, so id 3 makes six
  // daubs on two cards. The second use is refused with 1 although the ticket holds another
  // power-up.
  for (int cells = 1; cells <= 3; ++cells) {
    Begin(Marathon, {1, 1}, {cells, cells});
    seat->UsePowerUp();
    seat->UsePowerUp();
    const auto answers = Take<SPowerUp>();
    EXPECT_EQ(std::tuple(answers.at(0).status, answers.at(0).powerUpId, answers.at(1).status), std::tuple(0, cells, 1));
    EXPECT_EQ(std::ranges::count_if(Take<SDaub>(), &SDaub::powerUp), 2 * cells);
  }

  // Uses the power-up, then daubs the cell in which it was placed, which releases the reward. Each
  // call begins a new round, so the winnings below do not add up.
  const auto trigger = [&](PowerUp powerUp) {
    Begin(Marathon, {1}, {static_cast<int>(powerUp)});
    seat->UsePowerUp();
    Daub(MaskOfCell(Take<SPowerUp>().at(0).index));
    return Take<SPowerUpReward>().at(0);
  };
  EXPECT_EQ(trigger(PowerUp::FreeCoins).currencyAmount, 150);
  EXPECT_EQ(seat->Winnings().at("Coins"), 150);
  EXPECT_EQ(trigger(PowerUp::FreeEnergy).energy, 2);
  EXPECT_EQ(seat->Winnings().at("Energy"), 2);
  EXPECT_EQ(trigger(PowerUp::FreeCollectibles).rewardId, 105);
  EXPECT_EQ(seat->Winnings().at("WoodenLog"), 2);

  trigger(PowerUp::DoubleRewards);
  Daub(MaskOfCell(Card().Collectibles.begin()->first));
  // The winnings count the collectible twice, while the state still reports one found.
  EXPECT_EQ(seat->Winnings().at("WoodenLog"), 2);
  EXPECT_EQ(round->StateFor(*seat).collectibles->at(105), 1);

  trigger(PowerUp::InstantBingo);
  EXPECT_EQ(Take<SBingo>().at(0).bingoRank, 1);
  // The ticket's only power-up is spent, which is answered with 2, not with the 1 above.
  seat->UsePowerUp();
  EXPECT_EQ(Take<SPowerUp>().at(0).status, 2);
}

TEST_F(RoundRules, TheExpressPlaysItselfUntilTheBallsRunOut) {
  Begin(Express);
  // Nothing is daubed or called from here, so the daubs and bingos below are the round's own. The
  // 24 daubs are the card's 25 cells without the free one.
  const Round::Outcome outcome = Finish();
  EXPECT_EQ(outcome.Reason, Round::FinishReason::noBallsLeft);
  EXPECT_EQ(Take<SBall>().size(), 75u);
  EXPECT_EQ(Take<SDaub>().size(), 24u);
  EXPECT_EQ(Take<SBingoRank>().size(), 13u);
}

TEST_F(RoundRules, BotsUseUpTheBingos) {
  Begin(Classic);
  for (int i = 0; i < 10; ++i) round->AddBot({"Bot"});
  EXPECT_EQ(Finish().Reason, Round::FinishReason::noBingosLeft);
  const auto ranks = Take<SBingoRank>();
  EXPECT_EQ(std::ssize(ranks), round->Mode.Bingos);
  EXPECT_EQ(ranks.back().bingoRank, round->Mode.Bingos);
}

TEST_F(RoundRules, BotsThatWaitForThePlayersLeaveThemFirstPlaceAndThenPlayOn) {
  Begin(Classic, {1, 1, 1});
  round->BotsWaitForPlayers = true;
  for (int i = 0; i < 10; ++i) round->AddBot({"Bot"});
  // Late, when the bots have long had lines.
  const Round::Outcome outcome = Finish([this] {
    if (round->Clock() > 150s) PlayWell();
  });
  EXPECT_EQ(outcome.Reason, Round::FinishReason::noBingosLeft);
  EXPECT_EQ(outcome.Seat.BestRank(), 1);
  const auto ranks = Take<SBingoRank>();
  // Stops the test here if the count is wrong, so that ranks[0] is not read from an empty list.
  ASSERT_EQ(std::ssize(ranks), round->Mode.Bingos);
  EXPECT_EQ(ranks[0].playerName, "Ann");
  EXPECT_GT(std::ranges::count(ranks, std::string("Bot"), &SBingoRank::playerName), 0);
}

// The world's prices count on this.
TEST_F(RoundRules, ARoundOfThreeBasicCardsLastsAboutTwoMinutesAndPaysAboutTheAverage) {
  constexpr int Rounds = 100;
  const Json average = *World::ReadFile("start.json").Find("averageRound");
  // Nothing here reads messages, and 400 rounds of them would otherwise be encoded, decoded and
  // kept.
  isListening = false;
  for (const Mode mode : {Classic, Marathon, FullHouse, Express}) {
    std::map<std::string, double> mean;
    for (int i = 0; i < Rounds; ++i) {
      Begin(mode, rules->DealCardTypes(*rules->FindPack(1), 3), rules->RollPowerUps(*rules->FindMode(mode)));
      for (int bot = 0; bot < (round->Mode.MinBots + round->Mode.MaxBots) / 2; ++bot) round->AddBot({"Bot"});
      for (const auto& [currency, amount] : Finish([this] { PlayWell(); }).Seat.Winnings())
        mean[currency] += 1.0 * amount / Rounds;
      mean["seconds"] += round->Clock().count() / Rounds;
    }
    SCOPED_TRACE(testing::PrintToString(mean));
    const auto about = [&](std::string_view key) {
      // An average of 100 accepts a mean from 60 to 160. A currency that was never won reads as 0
      // and fails the lower bound.
      return AllOf(Ge(FromJson<int>(*average.Find(key)) * 0.6), Le(FromJson<int>(*average.Find(key)) * 1.6));
    };
    EXPECT_THAT(mean["seconds"], AllOf(Ge(90), Le(170)));
    EXPECT_THAT(mean["Coins"], about("netCoins"));
    // The other modes daub more of a card, and so collect more.
    if (mode != Classic) continue;
    EXPECT_THAT(mean["WoodenLog"], about("materials"));
    EXPECT_THAT(mean["Supplies"], about("supplies"));
  }
}

TEST_F(RoundRules, FaultyRulesAreNamed) {
  rules->Packs[0].Prices = {{"WoodenLog", 1}};
  EXPECT_THAT([&] { rules->Check(*world); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("cards and rolls cost")));
}

}  // namespace
}  // namespace Plumtide::Server
