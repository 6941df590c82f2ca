/*
 * Builds the section that replays the round's cards. The section presenter copies patterns, types
 * and ranks into its model, then creates the card views asynchronously and publishes them to the
 * section view together, once the last one has come. Show waits for that list and plays the cards
 * in turn. Each "highlight" trigger leads to two animator cues, which move the card to its next
 * paid bingo, count up the amount and then multiply it. Cards, patterns and ranks are matched by
 * index alone, so the lists must keep the same order.
 */
#include "game/results/ui/CardOverview.h"

#include <algorithm>
#include <utility>

#include "engine/core/DynamicInjection.h"
#include "engine/extensions/NumberUtils.h"
#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/windows/IWindowManagerFactory.h"
#include "game/modes/domain/GameModeData.h"
#include "game/modes/domain/GameModeEntity.h"
#include "game/results/IResultService.h"
#include "game/results/ui/ResultsUIFactory.h"
#include "game/round/IGameServiceModel.h"
#include "game/round/domain/Card.h"
#include "platform/core/Random.h"
#include "platform/tasks/Waits.h"
#include "platform/text/Strings.h"
#include "platform/widgets/Canvas.h"

using Plumtide::Scenes::Game::UI::Card::CardCell::CardCellModel;
using Plumtide::Scenes::Game::UI::Card::CardCell::CardCellPresenter;
using Plumtide::Scenes::Game::UI::PatternVisualizer::PatternVisualizerComponentModel;
using Plumtide::Scenes::Game::UI::PatternVisualizer::PatternVisualizerComponentPresenter;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;
using Plumtide::Services::Clubhouse::Catalog::Domain::ReactiveCurrencyData;

namespace Plumtide::Scenes::Results::UI::ResultsScreen::ResultSections::CardOverview {

using Cards::CardResultModel;
using Cards::CardResultPresenter;
using Services::Lobby::Domain::CardType;

namespace {

// The size of both the daub mask and CardCells, which is what keeps the cell index in OnApplyView
// within the model's list.
constexpr int CellsPerCard = 25;
/// How long one pattern of a card plays while there is no visualizer of the round's to ask.
constexpr Seconds PatternTime = 2s;

}  // namespace

// The card.

namespace Cards {

// Cells() is empty until this has run, and a card presenter applied before it would make no cell
// presenters.
void CardResultView::Awake() {
  _cellList = *_cells;
  _animator->OnEvent("SwitchTextFull", {this, [this](int) { SwitchTextFull(); }});
  _animator->OnEvent("SwitchTextUpper", {this, [this](int) { SwitchTextUpper(); }});
}

// A small random tilt for each card, so that the cards don't lie in exact line.
void CardResultView::Start() { GetNode().SetRotation(Random::Range(-3.f, 3.f)); }

void CardResultView::OnEnable() {
  // Covers a model that was applied while the card was inactive, for which OnModelApplied sends no
  // trigger.
  if (Model && Model->BingoRewards.empty()) _animator->SetTrigger("noBingo");
}

void CardResultView::OnModelApplied(const std::shared_ptr<CardResultModel>& model) {
  _hasPrizeIndicator->SetActive(model->HasWonPrize);
  // The template is a wired setting and not a compile-time constant, hence fmt::runtime. With
  // "{0}X" and a multiplier of 3 the text is "3X".
  _cardMultiplierText->SetText(fmt::format(fmt::runtime(*_cardMultiplierTemplate), model->PrizeMultiplier));
  const bool hasBingos = !model->BingoRewards.empty();
  _rewardedCurrencyView->GetNode().SetActive(hasBingos);
  _bingoCountText->GetNode().SetActive(hasBingos);
  if (hasBingos) {
    const auto& localization = *CV::Framework::Localization::Core::LocalizationManager::Instance();
    _bingoCountText->SetText(
        localization.GetTextOrKey("lbl_results_bingo_count", {{"count", model->BingoRewards.size()}}));
    // A fresh property for each model, so the count starts at 0 and no longer shares its amount
    // with the previous model's currency view.
    _shownCurrencyAmount = std::make_shared<ReactiveProperty<std::int64_t>>(0);
    // No currency is shown until the first SwitchTextFull knows which one the bingo pays.
    _rewardedCurrencyView->ApplyModel(nullptr);
  } else if (GetNode().IsActiveInHierarchy()) {
    _animator->SetTrigger("noBingo");
  }
}

void CardResultView::HighlightPattern(const GamePattern& gamePattern, Seconds highlightTime) {
  for (const int index : gamePattern.OccurredCellIndexes) {
    // Indexes come from the round's patterns and are not checked before this point, so those
    // outside the card, and empty slots, are passed over.
    if (index >= 0 && index < std::ssize(_cellList) && _cellList[index]) _cellList[index]->Highlight(highlightTime);
  }
}

std::vector<GamePattern> CardResultView::GetPatternQueueForIndex(const std::vector<GamePattern>& patterns, int index) {
  // An index outside the list gives an empty queue. For three patterns, index 1 gives a list with
  // a copy of the second one, and index 3 gives nothing.
  if (index < 0 || index >= std::ssize(patterns)) return {};
  GamePattern pattern = patterns[index];
  // Cleared on the copy only, so the caller's pattern keeps its points.
  pattern.Points = 0;
  return {pattern};
}

// Takes the list by value, since the coroutine goes on reading it after each wait, when the
// caller's list may have changed.
Routine CardResultView::HighlightPatterns(std::vector<GamePattern> patterns) {
  const Seconds patternTime = _patternVisualizer ? _patternVisualizer->GetTimeForPatternAmount(2) : PatternTime;
  for (int k = 0; k < std::ssize(patterns); ++k) {
    _animator->SetTrigger("highlight");
    // The first pattern starts at once and later ones wait for the clip to get going. With the
    // default times and no visualizer, three patterns take 2 + 0.2 + 2 + 0.2 + 2 = 6.4 seconds.
    co_await Delay(k == 0 ? 0s : *_timeBetweenAnimStartAndPattern);
    if (_patternVisualizer) {
      _patternVisualizer->VisualizePatterns(GetPatternQueueForIndex(patterns, k), this, false);
    } else {
      HighlightPattern(patterns[k], patternTime);
    }
    // The visualizer and the cells play on their own, so this wait is what keeps the next trigger
    // from cutting into the current pattern.
    co_await Delay(patternTime);
  }
}

void CardResultView::SwitchTextFull() {
  _cardMultiplierContainer->SetActive(false);
  // There can be more patterns than paid ranks. Past the last reward the cue leaves the text and
  // amount of the bingo before it in place.
  if (!Model || _currentBingoRankIndex >= std::ssize(Model->BingoRewards)) return;
  const auto& [rank, payout] = Model->BingoRewards[_currentBingoRankIndex++];
  // What the last bingo still had to do would land on this one's amount.
  _routines.StopAll();
  const auto& localization = *CV::Framework::Localization::Core::LocalizationManager::Instance();
  _bingoCountText->SetText(
      localization.GetTextOrKey("lbl_results_rank_bingo", {{"rank", Engine::Utils::NumberUtils::AddOrdinal(rank)}}));
  *_shownCurrencyAmount = 0;
  // The view's model shares _shownCurrencyAmount, so the two delayed routines change the shown
  // number just by writing to the property.
  _rewardedCurrencyView->ApplyModel(std::make_shared<ReactiveCurrencyData>(payout.CurrencyType, _shownCurrencyAmount));
  // For a payout of 50 and a multiplier of 3 the amount goes from 0 to 50 here, and to 150 after
  // SwitchTextUpper. The next bingo starts again from 0.
  _routines.Start(AddCoinsLater(payout.Amount));
  _awaitsMultiplier = true;
}

void CardResultView::SwitchTextUpper() {
  if (!Model) return;
  _cardMultiplierContainer->SetActive(true);
  const auto& localization = *CV::Framework::Localization::Core::LocalizationManager::Instance();
  // The key is built from the name of the enum value in lower case, so renaming a card type also
  // changes the text key that is looked up.
  _bingoCountText->SetText(localization.GetTextOrKey("lbl_cardtype_" + ToLower(EnumName(Model->CardType)) + "card"));
  // Once per amount: a bingo past the paid ranks brings no new amount, and the shown one is multiplied already.
  if (std::exchange(_awaitsMultiplier, false)) _routines.Start(MultiplyLater(Model->PrizeMultiplier));
}

Routine CardResultView::AddCoinsLater(std::int64_t amount) {
  co_await Delay(*_timeBetweenTriggerAndAddCoins);
  if (_shownCurrencyAmount) *_shownCurrencyAmount = **_shownCurrencyAmount + amount;
}

// Relies on AddCoinsLater having finished. With a payout of 50 and a multiplier of 3, multiplying
// first would leave 0 * 3 + 50 = 50 and not 150.
Routine CardResultView::MultiplyLater(int multiplier) {
  co_await Delay(*_timeBetweenAnimStartAndMultiply);
  if (_shownCurrencyAmount) *_shownCurrencyAmount = **_shownCurrencyAmount * multiplier;
}

void CardResultPresenter::OnApplyView(CardResultView& view) {
  // Stops at the shorter of the model's cells and the wired cell views, so a prefab with fewer
  // cells still works.
  for (int j = 0; j < CellsPerCard && j < std::ssize(view.Cells()); ++j) {
    _cardCellPresenters.push_back(
        Make<CardCellPresenter>(view.Cells()[j], Model->CardCells[j], nullptr, nullptr, nullptr, Model->CardType));
  }
}

void CardResultPresenter::OnDispose() {
  // The cell presenters were made by this presenter and end with it. Clearing the list afterwards
  // keeps a second call from disposing them again.
  for (const auto& cell : _cardCellPresenters) cell->Dispose();
  _cardCellPresenters.clear();
}

}  // namespace Cards

// The section.

Routine ResultsCardOverviewView::Show() {
  // The list arrives complete or not at all, so from here on its indexes match those of
  // Model->CardPatterns.
  co_await WaitUntil([this] { return !_cardResultViews.empty(); });
  GetNode().SetActive(true);
  _animator->SetBool("isVisible", true);
  co_await Delay(*_timeBetweenAppearAndHighlight);
  for (int i = 0; i < std::ssize(_cardResultViews); ++i) {
    // A card without patterns is skipped with none of the waits below, so it adds no pause to the
    // sequence.
    if (!Model || i >= std::ssize(Model->CardPatterns) || Model->CardPatterns[i].empty()) continue;
    // Held by value and tested again after the waits, since the card can be gone by the time the
    // routine goes on.
    const Ref<CardResultView> card = _cardResultViews[i];
    if (!card) continue;
    card->SetHighlighted(true);
    co_await Delay(*_timeBetweenHighlightAndPatterns);
    // Waits for all the patterns of this card, so two cards are never highlighted by this loop at
    // the same time.
    if (card) co_await card->HighlightPatterns(Model->CardPatterns[i]);
    co_await Delay(*_extraTimeAfterPatterns);
    if (card) card->SetHighlighted(false);
    co_await Delay(*_timeBetweenCardsHighlights);
  }
  co_await Delay(*_timeBeforeHide);
}

Routine ResultsCardOverviewView::Hide() {
  // Only the animator flag is cleared. The node stays active, and the wait gives the clip time
  // before the next section.
  _animator->SetBool("isVisible", false);
  co_await Delay(*_timeBetweenHideAndNext);
}

void ResultsCardOverviewPresenter::OnApplyInputData() {
  // Patterns and types are pushed in the same pass, so one index means the same card in both.
  // CardRanks must follow the order of GetAllCards as well.
  for (const auto& card : _gameServiceModel->GetAllCards()) {
    Model->CardPatterns.push_back(card->CalledBingos);
    Model->CardTypes.push_back(card->CardType);
  }
  Model->CardRanks = _resultService->BingoRanksPerCard();
}

void ResultsCardOverviewPresenter::OnApplyView(ResultsCardOverviewView& view) {
  // One visualizer of patterns for all the cards, which draws its lines on the main canvas.
  if (const Ref<PatternVisualizerComponentView> visualizer = view.PatternVisualizer()) {
    const auto canvas = _windowManagerFactory->GetMainCanvas();
    _patternVisualizer =
        Make<PatternVisualizerComponentPresenter>(visualizer, std::make_shared<PatternVisualizerComponentModel>(),
                                                  canvas ? Ref<Node>(&canvas->GetNode()) : Ref<Node>(&view.GetNode()));
    // The visualizer presenter is made here by hand, so the scene container is asked to fill its
    // injected members. Without a container this step is left out.
    if (Container* container = Engine::Core::DynamicInjection::GetSceneContainer())
      container->InjectInto(*_patternVisualizer);
  }
  // Comes after the visualizer, because CreateCard hands it to each new card and a card created
  // earlier could miss it.
  CreateCards();
  view.SetVisualizePatternDelegate({this, &ResultsCardOverviewPresenter::VisualizePattern});
}

void ResultsCardOverviewPresenter::CreateCards() {
  const int count = static_cast<int>(Model->CardTypes.size());
  // The slots and the count are set before the first CreateCard, since a card may finish at once
  // and writes straight to its own index.
  _cardResultPresenters.assign(count, nullptr);
  _missingCards = count;
  // Shared by all the running tasks, so it outlives this method and goes when the last of them
  // ends.
  const auto views = std::make_shared<std::vector<Ref<CardResultView>>>(count);
  const auto& parents = View->CardParents();
  for (int i = 0; i < std::ssize(parents); ++i) {
    if (i < count) {
      // With three cards and four parents, indexes 0 to 2 start a task each and the parent at
      // index 3 is hidden.
      CreateCard(i, views);
    } else if (parents[i]) {
      parents[i]->SetActive(false);
    }
  }
}

Task<> ResultsCardOverviewPresenter::CreateCard(int index, std::shared_ptr<std::vector<Ref<CardResultView>>> views) {
  const Ref<CardResultView> view =
      co_await _resultsUIFactory->CreateResultsCard(Model->CardTypes[index], View->CardParents()[index]);
  // The section's view may have gone while the factory was at work, so both are tested after the
  // wait and before anything is stored.
  if (!view || !View) co_return;
  _cardResultPresenters[index] = Make<CardResultPresenter>(view, MakeCardModel(index));
  if (_patternVisualizer) view->SetPatternVisualizer(_patternVisualizer.get());
  (*views)[index] = view;
  // Cards may finish in any order, and the one that brings the count to 0 publishes the whole
  // list.
  if (--_missingCards == 0) View->SetCardResultViews(*views);
}

std::shared_ptr<CardResultModel> ResultsCardOverviewPresenter::MakeCardModel(int index) const {
  std::vector<bool> mask(CellsPerCard, false);
  // Joins all the patterns of the card, so a shared cell counts once: {0, 1, 2, 3, 4} and {0, 5,
  // 10, 15, 20} daub nine cells.
  for (const GamePattern& pattern : Model->CardPatterns[index]) {
    for (const int cell : pattern.OccurredCellIndexes) {
      if (cell >= 0 && cell < CellsPerCard) mask[cell] = true;
    }
  }
  std::vector<std::shared_ptr<CardCellModel>> cells;
  for (int cell = 0; cell < CellsPerCard; ++cell) {
    cells.push_back(Make<CardCellModel>(std::make_shared<Game::Domain::CardCell>(
        0, mask[cell] ? Game::Domain::DaubState::Daubed : Game::Domain::DaubState::Undaubed)));
  }

  // A named list, so that the reference below can bind to either side without a copy.
  const std::vector<int> noRanks;
  const auto& ranks = index < std::ssize(Model->CardRanks) ? Model->CardRanks[index] : noRanks;
  // Takes the best rank over all the cards. For ranks {7, 12}, {3} and {} it is 3, so with an item
  // prize the second card alone gets the badge.
  int lowestRank = std::numeric_limits<int>::max();
  for (const auto& cardRanks : Model->CardRanks) {
    for (const int rank : cardRanks) lowestRank = std::min(lowestRank, rank);
  }
  // Only the first rank of the card is compared, so the badge relies on each card's ranks being in
  // ascending order.
  const bool hasWonPrize =
      _resultService->ItemPrizeBundle() != nullptr && !ranks.empty() && ranks.front() == lowestRank;

  std::vector<CardResultModel::BingoReward> rewards;
  const auto gameMode = _gameServiceModel->GameMode();
  // Without a game mode there are no rewards, and the multiplier below falls back to 1.
  if (gameMode) {
    const auto& table = gameMode->Data->BingoRewardConfig.BingoPayoutTable;
    for (const int rank : ranks) {
      // A rank that the payout table does not list is dropped, which is why BingoRewards can be
      // shorter than the card's list of patterns.
      if (const auto* payout = Find(table, rank)) rewards.emplace_back(rank, *payout);
    }
  }
  // The multiplier of the pack that the round was played with, which is what the server paid by.
  const int multiplier =
      gameMode ? _gameServiceModel->GetAmountForCardType(Model->CardTypes[index], CurrencyType::None, true) : 1;
  return std::make_shared<CardResultModel>(std::move(cells), std::move(rewards), hasWonPrize, Model->CardTypes[index],
                                           multiplier);
}

void ResultsCardOverviewPresenter::VisualizePattern(std::vector<GamePattern> patterns, int cardIndex) {
  // The conditional yields a copy that the reference keeps alive, so a missing View gives an empty
  // list and ends at the range check below.
  const auto& views = View ? View->CardResultViews() : std::vector<Ref<CardResultView>>{};
  if (cardIndex < 0 || cardIndex >= std::ssize(views) || !views[cardIndex]) return;
  // The patterns are this method's own copies, so clearing the points changes nothing for the
  // caller.
  for (auto& pattern : patterns) pattern.Points = 0;
  if (_patternVisualizer)
    return _patternVisualizer->VisualizePatterns(std::move(patterns), views[cardIndex].Get(), false);
  // Without a visualizer all the patterns light up together, unlike in HighlightPatterns, which
  // plays them in turn.
  for (const auto& pattern : patterns) views[cardIndex]->HighlightPattern(pattern, PatternTime);
}

void ResultsCardOverviewPresenter::OnDispose() {
  if (_patternVisualizer) _patternVisualizer->Dispose();
  for (const auto& card : _cardResultPresenters) {
    // A slot is still null when its card has not been created.
    if (card) card->Dispose();
  }
  _cardResultPresenters.clear();
}

}  // namespace Plumtide::Scenes::Results::UI::ResultsScreen::ResultSections::CardOverview
