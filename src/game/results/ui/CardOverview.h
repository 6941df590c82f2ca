/*
 * Pairs a presenter, a view and a model at two levels, the section and the single card. The
 * section presenter gathers the round's data, makes one card model and card presenter for each
 * created view, and owns the pattern visualizer that the cards merely refer to. The section view
 * runs the sequence over the cards, and each card view runs its own texts and amounts from
 * animator cues. Data flows from the section model into the card models and is not written back.
 */
#pragma once

// The round's cards on the results screen: each with the patterns that it won daubed, the prize badge on the card that
// won first place, and its bingos counted up one after another with its multiplier.

#include <utility>
#include <vector>

#include "game/modes/domain/GameModeRules.h"
#include "game/results/ui/ResultSections.h"
#include "game/round/cards/CardCellPresenter.h"
#include "game/round/cards/IPatternVisualizer.h"
#include "game/round/patternvisualizer/PatternVisualizerComponentPresenter.h"
#include "platform/animation/Animator.h"
#include "platform/animation/WiredAnimator.h"
#include "platform/widgets/Label.h"
#include "ui/currency/ReactiveCurrencyView.h"

namespace CV::Framework::Core::WindowSystem::Factories {
class IWindowManagerFactory;
}  // namespace CV::Framework::Core::WindowSystem::Factories
namespace Plumtide::Services::Game {
class IGameServiceModel;
}
namespace Plumtide::Game::Results {
class IResultService;
}
namespace Plumtide::Scenes::Results::Factory {
class IResultsUIFactory;
}

namespace Plumtide::Scenes::Results::UI::ResultsScreen::ResultSections::CardOverview::Cards {

using Game::UI::Card::CardCell::CardCellModel;
using Game::UI::Card::CardCell::CardCellView;
using PlatformClient::Messages::Sync::Game::Domain::GamePattern;

// Fixed once built, as its members are const; a change to a card needs a new model. MakeCardModel
// is what fills it from the section's lists.
class CardResultModel final : public Engine::Core::PanelModel {
 public:
  using BingoReward = std::pair<int, Services::Game::Domain::Config::BingoPayoutData>;

  CardResultModel(std::vector<std::shared_ptr<CardCellModel>> cardCells, std::vector<BingoReward> bingoRewards,
                  bool hasWonPrize, Services::Lobby::Domain::CardType cardType, int prizeMultiplier)
      : CardCells(std::move(cardCells)),
        BingoRewards(std::move(bingoRewards)),
        HasWonPrize(hasWonPrize),
        CardType(cardType),
        PrizeMultiplier(prizeMultiplier) {}

  // MakeCardModel supplies 25 entries, and the card presenter indexes them on that condition
  // without a check of its own.
  const std::vector<std::shared_ptr<CardCellModel>> CardCells;
  /// Each rank of the card, with what the mode pays for it.
  const std::vector<BingoReward> BingoRewards;
  // Needs both an item prize and the best rank among the cards, so a bingo alone does not set it.
  const bool HasWonPrize;
  const Services::Lobby::Domain::CardType CardType;
  // Applied to each shown payout. It is 1 when the round has no game mode, which leaves the amount
  // as it is.
  const int PrizeMultiplier;
};

/// A small card of the round. Its "highlight" clip calls SwitchTextFull and then SwitchTextUpper for each bingo.
class CardResultView final : public Engine::Core::PanelView<CardResultModel>, public Game::ICardComponentView {
 public:
  // A plain copy of the wired list, made in Awake so that a reference to it can be returned.
  const std::vector<Ref<CardCellView>>& Cells() const override { return _cellList; }
  void HighlightPattern(const GamePattern& gamePattern, Seconds highlightTime) override;

  void SetHighlighted(bool isHighlighted) { _animator->SetBool("isHighlighted", isHighlighted); }
  /// Plays the patterns one after another.
  Routine HighlightPatterns(std::vector<GamePattern> patterns);
  // The card does not own the visualizer; the section presenter does, and disposes it. Without
  // one, HighlightPatterns lights the cells directly.
  void SetPatternVisualizer(Ref<Game::IPatternVisualizer> patternVisualizer) { _patternVisualizer = patternVisualizer; }
  /// The pattern at that index alone.
  static std::vector<GamePattern> GetPatternQueueForIndex(const std::vector<GamePattern>& patterns, int index);

  // Advances to the next paid bingo, so each call uses up one entry of BingoRewards. An extra call
  // outside the clip would skip a bingo.
  void SwitchTextFull();
  // Shows the card type and multiplier, and starts the multiplication if SwitchTextFull has
  // brought a new amount since the last call.
  void SwitchTextUpper();

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnModelApplied(const std::shared_ptr<CardResultModel>& model) override;
  // Stops amounts that are still waiting to be added or multiplied, so they don't land after the
  // card has been disposed.
  void OnDispose() override { _routines.StopAll(); }
  Routine AddCoinsLater(std::int64_t amount);
  Routine MultiplyLater(int multiplier);

  WiredList<CardCellView> _cells{this, "cells"};
  Wired<Node> _hasPrizeIndicator{this, "hasPrizeIndicator"};
  Wired<Label> _bingoCountText{this, "bingoCountText"};
  Wired<Engine::Components::UI::CurrencyComponents::ReactiveCurrencyView> _rewardedCurrencyView{this,
                                                                                                "rewardedCurrencyView"};
  Wired<Node> _cardMultiplierContainer{this, "cardMultiplierContainer"};
  Wired<Label> _cardMultiplierText{this, "cardMultiplierText"};
  // The names listed here are those that the code sets or listens to, so a new trigger or cue in
  // the code belongs in this list too.
  WiredAnimator _animator{this,
                          "animator",
                          {.Parameters = {"isHighlighted"},
                           .Triggers = {"noBingo", "highlight"},
                           .Cues = {"SwitchTextFull", "SwitchTextUpper"}}};
  // Has to run out before the multiplication does, since the coins must be there to be multiplied.
  // The defaults leave room for that: 100 ms here against 1 s after a later cue.
  Wired<Seconds> _timeBetweenTriggerAndAddCoins{this, "timeBetweenTriggerAndAddCoins", 100ms};
  // Applies from the second pattern on; the first one starts without this wait.
  Wired<Seconds> _timeBetweenAnimStartAndPattern{this, "timeBetweenAnimStartAndPattern", 200ms};
  Wired<Seconds> _timeBetweenAnimStartAndMultiply{this, "timeBetweenAnimStartAndMultiply", 1s};
  Wired<std::string> _cardMultiplierTemplate{this, "cardMultiplierTemplate", "{0}X"};

  std::vector<Ref<CardCellView>> _cellList;
  // The next entry of BingoRewards to show, not a rank. It equals the size of that list once all
  // the paid bingos have been shown.
  int _currentBingoRankIndex = 0;
  /// The amount of the last bingo shown has not been multiplied yet.
  bool _awaitsMultiplier = false;
  Ref<Game::IPatternVisualizer> _patternVisualizer;
  // Null until a model with bingos has been applied, which is why the delayed routines test it.
  // The currency view's model holds the same property.
  std::shared_ptr<ReactiveProperty<std::int64_t>> _shownCurrencyAmount;
  // Holds the delayed changes of the amount. SwitchTextFull stops them all before it starts the
  // next bingo.
  Routines _routines{this};
};

class CardResultPresenter final : public Engine::Core::PanelPresenter<CardResultView, CardResultModel> {
 public:
  using PanelPresenter::PanelPresenter;

 private:
  void OnApplyView(CardResultView& view) override;
  void OnDispose() override;

  // One for each cell, kept so that they can be disposed along with the card.
  std::vector<std::shared_ptr<Game::UI::Card::CardCell::CardCellPresenter>> _cardCellPresenters;
};

}  // namespace Plumtide::Scenes::Results::UI::ResultsScreen::ResultSections::CardOverview::Cards

namespace Plumtide::Scenes::Results::UI::ResultsScreen::ResultSections::CardOverview {

using Cards::CardResultView;
using Game::UI::PatternVisualizer::PatternVisualizerComponentView;
using PlatformClient::Messages::Sync::Game::Domain::GamePattern;

// Three lists with one entry per card, joined by index. CardRanks may be shorter than the others,
// and a card beyond its end counts as having no ranks.
struct ResultsCardOverviewModel final : Engine::Core::PanelModel {
  std::vector<Services::Lobby::Domain::CardType> CardTypes;
  std::vector<std::vector<int>> CardRanks;
  std::vector<std::vector<GamePattern>> CardPatterns;
};

class ResultsCardOverviewView final : public ResultView<ResultsCardOverviewModel> {
 public:
  using VisualizePatternDelegate = Callback<void(std::vector<GamePattern>, int)>;

  Routine Show() override;
  Routine Hide() override;

  void SetVisualizePatternDelegate(VisualizePatternDelegate callback) { _visualizePatternDelegate = callback; }
  // The number of parents limits how many cards are created, and those without a card are hidden.
  const std::vector<Ref<Node>>& CardParents() const { return *_cardParents; }
  Ref<PatternVisualizerComponentView> PatternVisualizer() const { return _patternVisualizer.Get(); }
  /// Empty until every card has come.
  const std::vector<Ref<CardResultView>>& CardResultViews() const { return _cardResultViews; }
  // Show starts its sequence as soon as this list is not empty, so it should be set once and in
  // full.
  void SetCardResultViews(std::vector<Ref<CardResultView>> views) { _cardResultViews = std::move(views); }

 private:
  WiredAnimator _animator{this, "animator", {.Parameters = {"isVisible"}}};
  WiredList<Node> _cardParents{this, "cardParents"};
  Wired<PatternVisualizerComponentView> _patternVisualizer{this, "patternVisualizer"};
  // With the defaults, one card with one pattern and no visualizer, Show takes 1.5 + 0.5 + 2 + 0.5
  // + 0 + 0.5 = 5 seconds, and Hide adds one more.
  Wired<Seconds> _timeBetweenAppearAndHighlight{this, "timeBetweenAppearAndHighlight", 1500ms};
  Wired<Seconds> _timeBetweenHighlightAndPatterns{this, "timeBetweenHighlightAndPatterns", 500ms};
  Wired<Seconds> _extraTimeAfterPatterns{this, "extraTimeAfterPatterns", 500ms};
  Wired<Seconds> _timeBetweenCardsHighlights{this, "timeBetweenCardsHighlights", 0s};
  // Waited once after the last card, and also when no card had a pattern to play.
  Wired<Seconds> _timeBeforeHide{this, "timeBeforeHide", 500ms};
  Wired<Seconds> _timeBetweenHideAndNext{this, "timeBetweenHideAndNext", 1s};

  VisualizePatternDelegate _visualizePatternDelegate;
  std::vector<Ref<CardResultView>> _cardResultViews;
};

class ResultsCardOverviewPresenter final : public ResultPresenter<ResultsCardOverviewView, ResultsCardOverviewModel> {
 public:
  using ResultPresenter::ResultPresenter;

  // The section does not depend on a win: a round without bingos still shows its cards.
  bool ShouldShow() const override { return true; }
  // Takes the patterns by value because it clears their points. An index without a card view is
  // ignored.
  void VisualizePattern(std::vector<GamePattern> patterns, int cardIndex);

 private:
  void OnApplyInputData() override;
  void OnApplyView(ResultsCardOverviewView& view) override;
  void OnDispose() override;
  void CreateCards();
  // The list is passed as a shared pointer by value, so the task keeps it alive across its wait.
  Task<> CreateCard(int index, std::shared_ptr<std::vector<Ref<CardResultView>>> views);
  std::shared_ptr<Cards::CardResultModel> MakeCardModel(int index) const;

  Inject<Services::Game::IGameServiceModel> _gameServiceModel;
  Inject<Plumtide::Game::Results::IResultService> _resultService;
  Inject<Factory::IResultsUIFactory> _resultsUIFactory;
  Inject<CV::Framework::Core::WindowSystem::Factories::IWindowManagerFactory> _windowManagerFactory;
  // As long as the number of cards from the start, with null in the slots whose card has not come
  // yet.
  std::vector<std::shared_ptr<Cards::CardResultPresenter>> _cardResultPresenters;
  std::shared_ptr<Game::UI::PatternVisualizer::PatternVisualizerComponentPresenter> _patternVisualizer;
  // How many cards are still to be created. It drops only when a card is fully set up.
  int _missingCards = 0;
};

}  // namespace Plumtide::Scenes::Results::UI::ResultsScreen::ResultSections::CardOverview
