/*
 * Plays the card section of the results screen and checks which bingos it announces, what each
 * pays and how the card multiplier changes the amount. The fixture's constructor binds the
 * services, sets up the mode's payouts and card packs, and starts a round with a Silver and a
 * Basic card. A test may still change the called bingos before Open, which builds the view and its
 * presenter. Show then runs as a routine while the test steps time and reads the texts at chosen
 * moments.
 */
#include <gmock/gmock.h>

#include "game/results/IResultService.h"
#include "game/results/ui/CardOverview.h"
#include "game/results/ui/ResultsInstaller.h"
#include "game/results/ui/ResultsUIFactory.h"
#include "game/round/RoundViews.h"
#include "game/round/domain/CardGeometry.h"
#include "game/round/domain/GameServiceModel.h"
#include "ui/SharedUiTest.h"

using Plumtide::PlatformClient::Handlers::Sync::Lobby::Domain::GameModeData;
using Plumtide::PlatformClient::Messages::Sync::Game::GameLoadedSync;
using Plumtide::PlatformClient::Messages::Sync::Game::Domain::GamePattern;
using Plumtide::Scenes::Results::Factory::ResultsUIFactory;
using Plumtide::Scenes::Results::UI::ResultsScreen::ResultSections::CardOverview::ResultsCardOverviewModel;
using Plumtide::Scenes::Results::UI::ResultsScreen::ResultSections::CardOverview::ResultsCardOverviewPresenter;
using Plumtide::Scenes::Results::UI::ResultsScreen::ResultSections::CardOverview::ResultsCardOverviewView;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::Results {
namespace {

using namespace Testing;
using namespace Services::Game;
using Services::Lobby::Domain::CardType;

// Answers from plain members that a test fills directly. The getters return references to them, so
// the object must outlive its readers, and a change is seen at the next call.
struct FixedResults final : Plumtide::Game::Results::IResultService {
  DESCRIBE_BASES(FixedResults, IResultService)

  const std::vector<std::vector<int>>& BingoRanksPerCard() const override { return Ranks; }
  const OrderedMap<CurrencyType, std::int64_t>& Currencies() const override { return Won; }
  // No prize bundle, which is why the cards are expected to have no prize badge.
  std::shared_ptr<CV::Framework::Shop::Data::Entities::ShopEntity> ItemPrizeBundle() const override { return nullptr; }
  const std::optional<Plumtide::Game::Results::FriendsRewardInfo>& FriendsRewardInfo() const override {
    return Friends;
  }

  std::vector<std::vector<int>> Ranks;
  OrderedMap<CurrencyType, std::int64_t> Won;
  std::optional<Plumtide::Game::Results::FriendsRewardInfo> Friends;
};

// Bit n of the mask stands for cell n, so the mask and the index list must agree: cells 0, 6, 12,
// 18 and 24 set the bits of 0x1041041.
const GamePattern Diagonal{
    .Name = "Diagonal Bingo", .OccurredCellIndexes = {0, 6, 12, 18, 24}, .PatternMask = 0x1041041};
// Cells are numbered down the columns, five to each, so a step to the right adds 5 and a step down
// adds 1.
const GamePattern TopRow{.Name = "Line", .OccurredCellIndexes = {0, 5, 10, 15, 20}, .PatternMask = 0x108421};
const GamePattern LeftColumn{.Name = "Line", .OccurredCellIndexes = {0, 1, 2, 3, 4}, .PatternMask = 0x1f};

class ResultCards : public SharedUiTest {
 protected:
  ResultCards() {
    Game::RegisterRoundViews();
    RegisterResultsViews();
    Services->Bind<GameServiceModel>();
    // Binds the very object that the fixture keeps, so the ranks set further down reach the
    // presenter through the service.
    Services->BindInstance(results);
    Enter([](Container& scene) { scene.Bind<ResultsUIFactory>(); });

    // Only ranks 1 and 4 have a payout. A bingo of another rank, such as 7, finds no entry here.
    rules->BingoRewardConfig.BingoPayoutTable = {{1, {CurrencyType::Coins, 100}}, {4, {CurrencyType::Coins, 40}}};
    // The packs pay differently; the round was played with the second.
    for (const int pack : {1, 2}) {
      auto& data = rules->CardPackData.emplace_back();
      data.Id = pack;
      // The multiplier is the pack's id plus one for each card type: 2 in pack 1 and 3 in pack 2.
      // An amount multiplied by 2 would therefore reveal that the wrong pack was used.
      for (const auto& type : Enumerators<CardType>) data.CardConfigs[type.Value] = {.MultiplierPrizePool = pack + 1};
    }
    GameLoadedSync round{.CardPackConfigId = 2};
    // The order sets the card index: Silver is card 0, the one with bingos, and Basic is card 1,
    // which has none.
    for (const CardType type : {CardType::Silver, CardType::Basic}) {
      round.Cards.push_back({.Numbers = std::vector<int>(Game::CellsPerCard, 1),
                             .DaubStates = std::vector<Game::Domain::DaubState>(Game::CellsPerCard),
                             .CardType = type});
    }
    // The cards exist only after this call, so the called bingos are set on card 0 afterwards.
    Resolve<GameServiceModel>()->InitializeGame(std::make_shared<Services::GameModes::Domain::GameModeEntity>(rules),
                                                round);
    Resolve<GameServiceModel>()->GetCard(0)->CalledBingos = {Diagonal, TopRow};
    // One list per card, in card order. Card 0 has three ranks but only two called bingos at
    // first, so the count "2 × Bingo" has to come from the bingos.
    results->Ranks = {{1, 4, 7}, {}};
  }

  void Open() {
    // The object names slot0 to slot2 are the first part of the paths that the tests look up.
    // There are three slots for two cards, so the last must stay hidden.
    const auto section = Show(R"(
        Item {
            id: cardOverviewView
            anchors.fill: parent
            View { type: "ResultsCardOverviewView"; property Item animator: animator; property var cardParents: [s0, s1, s2] }
            Item {
                id: patternVisualizer
                anchors.fill: parent
                View {
                    type: "PatternVisualizerComponentView"
                    property string lineMaterial: "CoreGameUI/GameField/PatternLine.prefab"
                    property real lineShowTime: 1
                    property real timeBetweenPatterns: 0.6
                }
                Item { id: supplyParent; anchors.fill: parent }
            }
            Row {
                anchors.centerIn: parent
                spacing: 80
                Item { id: s0; objectName: "slot0"; width: 360; height: 560 }
                Item { id: s1; objectName: "slot1"; width: 360; height: 560 }
                Item { id: s2; objectName: "slot2"; width: 360; height: 560 }
            }
            StateAnimator { id: animator; parameters: ({ isVisible: false }); Clip { name: "Start" } }
        })",
                              canvas);
    presenter = Resolve<Container>()->Create<ResultsCardOverviewPresenter>(
        section->GetComponent<ResultsCardOverviewView>(), std::make_shared<ResultsCardOverviewModel>());
    // A few frames let the section settle before a test looks at it.
    StepFrames(5);
  }

  std::shared_ptr<GameModeData> rules = std::make_shared<GameModeData>();
  std::shared_ptr<FixedResults> results = std::make_shared<FixedResults>();
  std::shared_ptr<ResultsCardOverviewPresenter> presenter;
  // Must stand before `runner`, which takes its address: members are built in this order and
  // destroyed in reverse, so the owner outlives the routines.
  Object owner;
  Routines runner{&owner};
};

TEST_F(ResultCards, EachBingoIsCountedInAndMultipliedByThePackThatTheRoundWasPlayedWith) {
  Open();
  EXPECT_TRUE(presenter->ShouldShow());
  EXPECT_FALSE(player.Sees("slot2"));
  // The cells of both patterns together. Cell 0 lies in both, so two patterns of five give nine
  // daubers.
  for (const int cell : {0, 5, 6, 10, 12, 15, 18, 20, 24})
    EXPECT_TRUE(player.Sees(fmt::format("slot0/cell{}/dauber", cell)));
  EXPECT_FALSE(player.Sees("slot0/cell1/dauber"));
  EXPECT_FALSE(player.Sees("slot1/resultCard/bingoCount"));
  // Without a prize no card has the badge, even with the first bingo.
  EXPECT_FALSE(player.Sees("slot0/resultCard/prizeBadge"));
  EXPECT_EQ(player.TextOf("slot0/resultCard/bingoCount"), "2 × Bingo");

  // The handle is kept so that the test can tell when the whole show has ended.
  const RoutineHandle show = runner.Start(presenter->Show());
  StepFor(2300ms);
  EXPECT_EQ(player.TextOf("slot0/resultCard/bingoCount"), "1st Bingo!");
  EXPECT_EQ(player.TextOf("slot0/resultCard/payout/amount"), "100");
  // The waits follow one bingo through its steps: first its rank with the plain 100, then the card
  // type with 3X, then the product, 100 × 3 = 300.
  StepFor(400ms);
  EXPECT_EQ(player.TextOf("slot0/resultCard/bingoCount"), "Silver card");
  EXPECT_EQ(player.TextOf("slot0/resultCard/multiplier"), "3X");
  StepFor(400ms);
  EXPECT_EQ(player.TextOf("slot0/resultCard/payout/amount"), "300");
  player.Screenshot("results-card-section");

  // The rank that the mode does not pay is left out.
  StepFor(900ms);
  EXPECT_EQ(player.TextOf("slot0/resultCard/bingoCount"), "4th Bingo!");
  ASSERT_TRUE(StepUntil([&] { return !show.IsRunning(); }, 20s));
  // The amount starts afresh for each bingo: 40 × 3 = 120, not 300 + 120.
  EXPECT_EQ(player.TextOf("slot0/resultCard/payout/amount"), "120");
}

TEST_F(ResultCards, ABingoPastThePaidRanksMultipliesTheCardsAmountNoFurther) {
  // Three bingos on the Silver card; the mode pays the first two ranks only.
  Resolve<GameServiceModel>()->GetCard(0)->CalledBingos = {Diagonal, TopRow, LeftColumn};
  // The third bingo now has rank 7, which pays nothing. Were the card's amount multiplied again
  // for it, 120 would become 360.
  Open();
  const RoutineHandle show = runner.Start(presenter->Show());
  ASSERT_TRUE(StepUntil([&] { return !show.IsRunning(); }, 30s));
  // Time beyond the end of the show, so that a late change of the amount would still be caught.
  StepFor(2s);
  EXPECT_EQ(player.TextOf("slot0/resultCard/payout/amount"), "120") << "the 4th bingo's 40, three times";
}

}  // namespace
}  // namespace Plumtide::Scenes::Results
