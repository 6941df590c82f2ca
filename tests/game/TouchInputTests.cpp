/*
 * Checks which cell a touch daubs when taps miss a little, slide or start on a button. The
 * constructor deals two cards, creates their presenters and gives the views to the input handler,
 * whose daubs are collected as plain numbers. Taps are aimed at screen positions taken from the
 * cells themselves, so they follow the layout. The handler only reports a daub; a cell changes
 * when the test calls DaubCell.
 */
#include <gmock/gmock.h>

#include "game/round/GameUIFactory.h"
#include "game/round/RoundViews.h"
#include "game/round/cards/CardComponentPresenter.h"
#include "game/round/domain/GameServiceModel.h"
#include "game/round/screen/GameScreenInputHandler.h"
#include "game/round/screen/RoundScreenViews.h"
#include "support/ScriptedRound.h"
#include "ui/SharedUiTest.h"
#include "ui/factories/IGenericUiFactory.h"

using Plumtide::PlatformClient::Handlers::Sync::Lobby::Domain::GameModeData;
using Plumtide::PlatformClient::Messages::Sync::Game::DaubedStatus;
using Plumtide::PlatformClient::Messages::Sync::Game::GameLoadedSync;
using Plumtide::PlatformClient::Messages::Sync::Game::Domain::GamePattern;
using Plumtide::Scenes::Game::Domain::DaubState;
using Plumtide::Scenes::Game::UI::Card::CardComponentModel;
using Plumtide::Scenes::Game::UI::Card::CardComponentPresenter;
using Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::TargetedParticleEmitter;
using Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::Domain::
    RewardParticleType;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::Game {
namespace {

using namespace Testing;
using namespace Services::Game;
using Services::Lobby::Domain::CardType;
using testing::ElementsAre;
using testing::IsEmpty;

// Satisfies the card presenters without showing anything. A time of zero means that nobody has to
// wait for patterns.
struct NoPatterns final : Object, IPatternVisualizer {
  void VisualizePatterns(std::vector<GamePattern>, Ref<ICardComponentView>, bool) override {}
  void AddPattern(GamePattern, Ref<ICardComponentView>) override {}
  Seconds GetTimeForPatternAmount(int) const override { return 0s; }
  void AnimateBagRewards(CurrencyType, RewardParticleType, Vector2, int, Sprite) override {}
  void AnimateBagRewards(CurrencyType, Ref<TargetedParticleEmitter>, int, Sprite) override {}
};

/// Two cards side by side; cell k of each shows the number k + 1 of its column's range.
class TouchInput : public SharedUiTest {
 protected:
  TouchInput() {
    RegisterRoundViews();
    RegisterRoundScreenViews();
    Services->Bind<GameServiceModel>();
    Services->Bind<ScriptedRound>();
    Services->Resolve<ScriptedRound>()->Initialized = true;
    // The factory is bound with the scene, so card views can be created only after this call.
    Enter([](Container& scene) { scene.Bind<GameUIFactory>(); });

    auto rules = std::make_shared<GameModeData>();
    rules->BingoCallConfig.EnableCallButton = true;
    rules->CardPackData.emplace_back();
    GameLoadedSync round;
    for (int i = 0; i < 2; ++i) {
      CardData& card = round.Cards.emplace_back(CardData{.DaubStates = std::vector<DaubState>(CellsPerCard)});
      for (int cell = 0; cell < CellsPerCard; ++cell) card.Numbers.push_back(NumberOf(cell));
      // The middle cell is free and daubed from the start.
      card.DaubStates[12] = DaubState::Daubed;
    }
    Model().InitializeGame(std::make_shared<Services::GameModes::Domain::GameModeEntity>(rules), round);

    std::vector<Ref<CardComponentView>> views;
    for (int i = 0; i < 2; ++i) {
      // The slots stand at x = 560 and x = 1360, far enough apart for a touch to belong to one
      // card.
      const auto slot = Show(fmt::format("Item {{ x: {}; y: 540 }}", 560 + i * 800), canvas);
      const auto view = Await(Resolve<IGameUIFactory>()->CreateCardView(CardType::Basic, slot));
      cards.push_back(Make<CardComponentPresenter>(
          view, std::make_shared<CardComponentModel>(Model().GetCard(i), Model().DrawnBalls()), visualizer,
          *Resolve<IGameService>(), *Resolve<IGameUIFactory>(), *Signals,
          *Resolve<Generic::Factories::IGenericUiFactory>()));
      // The position in this list becomes the card number that the handler reports, so the views
      // must be added in the order of the cards.
      views.push_back(view);
    }
    StepFor(1s);
    input = Make<GameScreenInputHandler>();
    // Injection comes before Initialize() so that the handler has its services when it takes over
    // the views.
    Scene::Active()->GetContainer()->InjectInto(*input);
    input->Initialize(views, 0.7f);
    // Packs card and cell into one number: cell 3 of card 1 becomes 103. Cells end at 24, so two
    // cards can't produce the same number.
    input->CellDaubed.Subscribe(&stage, [this](int card, int cell) { daubs.push_back(card * 100 + cell); });
  }

  static GameServiceModel& Model() { return *Resolve<GameServiceModel>(); }
  // Cell 6 lies in column 1, row 1, so its number is BallsPerColumn + 2.
  static int NumberOf(int cell) { return ColumnOfCell(cell) * BallsPerColumn + RowOfCell(cell) + 1; }

  // Read from the node at each call, so it gives the place where the cell is on screen at that
  // moment.
  Vector2 Centre(int card, int cell) const {
    return cards[card]->View->Cells().at(cell)->GetNode().ScreenRect().Center();
  }
  /// From the first cell's centre towards the second's.
  Vector2 Between(int card, int from, int to, float share) const {
    return Centre(card, from) + (Centre(card, to) - Centre(card, from)) * share;
  }

  std::shared_ptr<NoPatterns> visualizer = Make<NoPatterns>();
  std::vector<std::shared_ptr<CardComponentPresenter>> cards;
  std::shared_ptr<GameScreenInputHandler> input;
  std::vector<int> daubs;
};

TEST_F(TouchInput, ATapNearACalledNumberDaubsItAndOtherwiseTheCellThatWasHit) {
  // Cells 5 and 6 are neighbours in one column. The tap at 0.45 is nearer to cell 5, but only the
  // number of cell 6 was called, so cell 6 is daubed. Near cell 3 of the other card nothing was
  // called, and the cell that was hit counts.
  Model().AddNewBall(NumberOf(6));
  player.TapAt(Between(0, 5, 6, 0.45f));
  player.TapAt(Centre(1, 3));
  // A daubed cell and the free one in the middle take no more taps.
  cards[1]->DaubCell(3, DaubedStatus::Success);
  // Gives the daubed state two frames to arrive before the same cell is tapped again.
  StepFrames(2);
  player.TapAt(Centre(1, 3));
  player.TapAt(Centre(0, 12));
  EXPECT_THAT(daubs, ElementsAre(6, 103));
}

TEST_F(TouchInput, ATouchThatSlidesAwayOrBeginsOnAButtonIsNoDaub) {
  // Starts and ends on cells of the same card, and neither of the two may be daubed.
  player.Drag(Centre(0, 0), Centre(0, 18));
  // The touch belongs to the button it began on, even though it is let go over cell 24.
  player.Drag(cards[0]->View->CallBingoButton()->GetNode().ScreenRect().Center(), Centre(0, 24));
  EXPECT_THAT(daubs, IsEmpty());
  // The test's subscription is still there, so the silence after this tap comes from the handler
  // having stopped.
  input->Dispose();
  player.TapAt(Centre(0, 0));
  EXPECT_THAT(daubs, IsEmpty());
}

}  // namespace
}  // namespace Plumtide::Scenes::Game
