/*
 * Builds the setting for tests about rewards: one gold card, the reward bags and the pattern
 * visualizer, wired over a round that has only its model. The constructor prepares the services,
 * the diagonal rules and a card to deal. A test may then change rules, dealt and powerUps before
 * Deal() loads them into the model and creates the views. The bags, the visualizer and the card
 * are empty until that call.
 */
#pragma once

#include <gmock/gmock.h>

#include "framework/assets/ComponentFactory.h"
#include "game/StillRound.h"
#include "game/round/GameUIFactory.h"
#include "game/round/RoundViews.h"
#include "game/round/bags/RewardBagManager.h"
#include "game/round/cards/CardComponentPresenter.h"
#include "game/round/patternvisualizer/PatternVisualizerComponentPresenter.h"
#include "profile/player/PTDProfileModel.h"
#include "support/LogWatch.h"
#include "ui/SharedUiTest.h"
#include "ui/factories/IGenericUiFactory.h"

namespace Plumtide::Scenes::Game {

using Domain::DaubState;
using PlatformClient::Handlers::Sync::Lobby::Domain::GameModeData;
using UI::Card::CardComponentPresenter;
using UI::PatternVisualizer::PatternVisualizerComponentModel;
using UI::PatternVisualizer::PatternVisualizerComponentPresenter;
using UI::PatternVisualizer::PatternVisualizerComponentView;

using namespace Testing;
using namespace Services::Game;
using CV::Framework::AssetsManager::IComponentFactory;
using Services::Lobby::Domain::CardType;

/// A card of the round with the bags and the visualizer of patterns beside it, as the round's screen has them.
class RoundRewards : public SharedUiTest {
 protected:
  RoundRewards() {
    RegisterRoundViews();
    Services->Bind<GameServiceModel>();
    Services->Bind<Plumtide::Profile::PTDLevelStrategy>();
    Services->Bind<Plumtide::Profile::PTDProfileModel>();
    Enter([](Container& scene) { scene.Bind<GameUIFactory>(); });
    game.emplace(*Resolve<GameServiceModel>());
    // The deleter does nothing because the optional member owns the round; the container only
    // borrows it, and an ordinary shared pointer would delete it a second time.
    Scene::Active()->GetContainer()->BindInstance<IGameService>(std::shared_ptr<IGameService>(&*game, [](auto*) {}));

    UseDiagonalRules(*rules);
    // Gives each column its own range of 15: cell 0 gets 1, cell 5 gets 5 + 1 + 10 = 16 and cell
    // 24 gets 24 + 1 + 40 = 65.
    for (int cell = 0; cell < CellsPerCard; ++cell) dealt.Numbers.push_back(cell + 1 + ColumnOfCell(cell) * 10);
    // Cell 12 is the middle of the 25 and counts as daubed from the start.
    dealt.DaubStates[12] = DaubState::Daubed;
  }

  /// Also what the round has dealt before: set the rules and the card first.
  void Deal() {
    PlatformClient::Messages::Sync::Game::GameLoadedSync round;
    round.Cards.push_back(dealt);
    // Replaces whatever type the test gave the dealt card.
    round.Cards.back().CardType = CardType::Gold;
    round.PowerUpIds = powerUps;
    game->RoundModel.InitializeGame(std::make_shared<Services::GameModes::Domain::GameModeEntity>(rules), round);
    const auto factory = Resolve<IComponentFactory>();
    bags = Await(factory->Create<RewardBagManager>("CoreGameUI/GameField/Bags/RewardBags",
                                                   Show("Item { x: 1880; y: 130 }", canvas)));
    // The bags have to be bound before the visualizer is injected and the card is made, so that
    // rewards flying from either can find them.
    Scene::Active()->GetContainer()->BindInstance<IRewardBagManager>(Share(bags.Get()));
    bags->Initialize();
    visualizer = Make<PatternVisualizerComponentPresenter>(
        Await(factory->Create<PatternVisualizerComponentView>("CoreGameUI/GameField/PatternVisualizer", canvas)),
        std::make_shared<PatternVisualizerComponentModel>(), canvas);
    Scene::Active()->GetContainer()->InjectInto(*visualizer);

    const auto slot = Show("Item { x: 560; y: 560; scale: 0.85 }", canvas);
    card = Make<CardComponentPresenter>(
        Await(Resolve<IGameUIFactory>()->CreateCardView(CardType::Gold, slot)),
        std::make_shared<UI::Card::CardComponentModel>(game->Model().GetCard(0), game->Model().DrawnBalls()),
        visualizer, *game, *Resolve<IGameUIFactory>(), *Signals, *Resolve<Generic::Factories::IGenericUiFactory>());
    // Tests begin three seconds after the card was made, and their own step times count from here.
    StepFor(3s);
  }

  // A bag is named after the number of its currency: 2 is coins, and 0 is the bag for collectibles
  // without one of their own.
  std::string Total(int currency) { return player.TextOf(fmt::format("bag{}/total", currency)); }

  std::shared_ptr<GameModeData> rules = std::make_shared<GameModeData>();
  std::vector<int> powerUps;
  CardData dealt{.DaubStates = std::vector<DaubState>(CellsPerCard)};
  // Optional because the round needs a reference to the model, which can be resolved only once the
  // constructor has bound it.
  std::optional<StillRound> game;
  Ref<RewardBagManager> bags;
  std::shared_ptr<PatternVisualizerComponentPresenter> visualizer;
  // Declared last and so released first, ahead of the visualizer and the game that it was given.
  std::shared_ptr<CardComponentPresenter> card;
};

}  // namespace Plumtide::Scenes::Game
