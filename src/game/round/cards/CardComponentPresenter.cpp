/*
 * Turns the server's answers into changes of the card model, and into sounds, particles and glows.
 * A correct daub, or a drawn ball that proves an earlier daub right, starts a search for patterns
 * to call. What the search finds glows after a delay, while a press on the call button travels
 * from the view out through CallBingo. The masks in OccuredPatterns tie both paths together, so
 * that a called pattern is not highlighted again. OnApplyView has to run before an answer is
 * handled, because it creates the glows and the cell presenters.
 */
#include "game/round/cards/CardComponentPresenter.h"

#include <cmath>

#include "framework/core/logging/PTDLogType.h"
#include "framework/core/signals/SignalBus.h"
#include "game/round/IGameUIFactory.h"
#include "game/round/RoundAudioSignals.h"
#include "game/round/cards/PatternGlows.h"
#include "game/round/domain/GameServiceModel.h"
#include "ui/factories/IGenericUiFactory.h"
#include "ui/particles/ParticleEmitSettings.h"

using Plumtide::PlatformClient::Messages::Sync::Game::BingoStatus;
using Plumtide::PlatformClient::Messages::Sync::Game::DaubedStatus;
using Plumtide::PlatformClient::Messages::Sync::Game::Domain::GamePattern;
using Plumtide::Scenes::Game::Domain::DaubState;
using Plumtide::Scenes::Game::Domain::Pattern;
using Plumtide::Scenes::Game::UI::Card::CardCell::CardCellPresenter;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::Game::UI::Card {
namespace {

using Generic::UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::Domain::RewardParticleType;

/// The player gets this long to see a bingo unaided.
constexpr Seconds HighlightDelay = 1s;

// An empty result means that the currency cannot be shown, and ShowPayout then logs and skips it.
std::optional<RewardParticleType> ParticlesOf(CurrencyType currency) {
  switch (currency) {
    case CurrencyType::Coins:
      return RewardParticleType::CoinExplosion;
    case CurrencyType::Energy:
      return RewardParticleType::CardExplosion;
    case CurrencyType::Diamonds:
      return RewardParticleType::DiamondsExplosion;
    case CurrencyType::Supplies:
      return RewardParticleType::SuppliesExplosion;
    default:
      if (Services::Game::IsMaterialOrConsumable(currency)) return RewardParticleType::CollectiblesExplosion;
      return std::nullopt;
  }
}

}  // namespace

// A game mode must be set by now, because its data is read here. The shared pointer keeps these
// rules alive even if the round is reset later.
CardComponentPresenter::CardComponentPresenter(Ref<CardComponentView> view, std::shared_ptr<CardComponentModel> model,
                                               Ref<IPatternVisualizer> patternVisualizer,
                                               Services::Game::IGameService& gameService, IGameUIFactory& gameUiFactory,
                                               ISignalSender& signalSender,
                                               Generic::Factories::IGenericUiFactory& genericUiFactory)
    : PanelPresenter(std::move(view), std::move(model)),
      _patternVisualizer(std::move(patternVisualizer)),
      _gameService(gameService),
      _gameUiFactory(gameUiFactory),
      _signalSender(signalSender),
      _genericUiFactory(genericUiFactory),
      _rules(gameService.Model().GameMode()->Data) {}

void CardComponentPresenter::DaubCell(int index, DaubedStatus status) {
  switch (status) {
    case DaubedStatus::Success:
      _signalSender.SendEmpty<Signals::DaubCorrect>();
      MarkCell(index, DaubState::Daubed);
      return RefreshFoundPatterns();
    case DaubedStatus::WrongRequest:
      return CVLog::LogError(PTDLogType::Game, "Server responding with cell daub wrong request");
    case DaubedStatus::FalseDaub:
      _signalSender.SendEmpty<Signals::DaubIncorrect>();
      return MarkCell(index, DaubState::FalseDaub);
    case DaubedStatus::UnDaub:
      _signalSender.SendEmpty<Signals::DaubCorrect>();
      // Set directly and not through MarkCell, so the item on the cell is left alone.
      return Model->CardCells().at(index)->DaubState.Set(DaubState::Undaubed);
    case DaubedStatus::InCorrect:
      _signalSender.SendEmpty<Signals::DaubIncorrect>();
      return _cardCellPresenters.at(index)->OnInvalidDaub();
  }
  // Every case above returns, so this is reached only by a value outside them.
  throw std::out_of_range("status");
}

void CardComponentPresenter::BingoCalled(BingoStatus status, const std::vector<GamePattern>& patterns, int bestRank) {
  switch (status) {
    case BingoStatus::Success:
      // Not awaited, so the sound does not wait for the payout's pictures to load.
      CorrectBingosCalled(patterns, bestRank);
      return _signalSender.SendEmpty<Signals::BingoCallCorrect>();
    case BingoStatus::FalseBingo:
      FalseBingoCalled();
      return _signalSender.SendEmpty<Signals::BingoCallBad>();
    case BingoStatus::WrongRequest:
      return;
  }
  throw std::out_of_range("status");
}

void CardComponentPresenter::ShowCombo(const std::vector<GamePattern>& patterns) {
  // This is display only: the masks and the card's list of calls stay as they are.
  for (const GamePattern& pattern : patterns) _patternVisualizer->AddPattern(pattern, View);
}

void CardComponentPresenter::MakePowerUpVisible(int cellIndex) {
  if (const auto powerUp = _cardCellPresenters.at(cellIndex)->PowerUpModel()) powerUp->IsVisible = true;
}

void CardComponentPresenter::OnApplyView(CardComponentView& view) {
  _glows = Make<PatternGlows>(View, _genericUiFactory);
  Model->DrawnBalls.Added.Subscribe(
      this, [this](const ReactiveCollection<int>::Change& drawn) { OnNewBallDispensed(drawn.Value); });
  // Where false calls are allowed, the button is usable from the start and RefreshFoundPatterns
  // leaves it so. Otherwise it waits for the first pattern found.
  Model->IsNewBingoAvailable = _rules->BingoCallConfig.FalseBingoCall;

  view.SetPatternVisualizer(_patternVisualizer);
  view.RegisterCreateEffectCallback(
      {this, [this](GameEffectType type, Ref<Node> parent) { return _gameUiFactory.CreateEffect(type, parent); }});
  view.BingoCalled.Subscribe(this, &CardComponentPresenter::OnBingoCallRequested);
  for (int i = 0; i < CellsPerCard; ++i) {
    // Added in index order, since the answers address cells by their position in this list.
    _cardCellPresenters.push_back(Make<CardCellPresenter>(view.Cells().at(i), Model->CardCells()[i], _patternVisualizer,
                                                          &_gameService, &_gameUiFactory, Model->CardType()));
  }
  // The card was locked before the player rejoined the round.
  if (*Model->IsCardLocked()) {
    // The lock does not tell how it came about, so a callable pattern on the card is taken as a
    // correct call. The called masks are not passed, so bingos that were already called count
    // here.
    view.VisuallyLockCard(!Utils::PatternChecker::FindPatterns(Model->CardCells(), &Pattern::IsCallable).empty());
  }
}

void CardComponentPresenter::OnDispose() {
  _glows = nullptr;
  for (const auto& cell : _cardCellPresenters) cell->Dispose();
}

void CardComponentPresenter::OnNewBallDispensed(int ball) {
  // Without false daubing there is no early daub that a later ball could put right.
  if (!_rules->DaubConfig.FalseDaubing) return;
  for (int row = 0; row < CardSide; ++row) {
    // The ball's number fixes its column, so one cell per row is enough to look at.
    CardCellModel& cell = *Model->CardCells().at(CellAt(row, ColumnOfBall(ball)));
    if (*cell.Number != ball) continue;
    if (*cell.DaubState == DaubState::FalseDaub) {
      // MarkCell is not needed, since the false daub has already detached the cell's item.
      cell.DaubState = DaubState::Daubed;
      RefreshFoundPatterns();
    }
    return;
  }
}

void CardComponentPresenter::MarkCell(int index, DaubState state) {
  // In this order, since the cell's item is collected or lost by the state.
  Model->CardCells().at(index)->DaubState = state;
  // The checked access above has already thrown for a bad index, and both lists hold CellsPerCard
  // entries.
  _cardCellPresenters[index]->DetachCellItem();
}

void CardComponentPresenter::RefreshFoundPatterns() {
  const auto found =
      Utils::PatternChecker::FindPatterns(Model->CardCells(), &Pattern::IsCallable, Model->OccuredPatterns);
  // With false calls allowed the button must not follow the search, or its state would give away
  // whether there is a bingo.
  if (!_rules->BingoCallConfig.FalseBingoCall) Model->IsNewBingoAvailable = !found.empty();
  if (found.empty()) return;

  // The result is copied into the delayed call, so it may be out of date when that runs.
  // HighlightAvailableBingos therefore checks the lock and the masks again.
  After(HighlightDelay, {this, [this, found] { HighlightAvailableBingos(found); }});
}

void CardComponentPresenter::HighlightAvailableBingos(const std::vector<PatternMatch>& found) {
  // LockCard has hidden the glows, and a late highlight must not bring them back.
  if (*Model->IsCardLocked()) return;
  for (const PatternMatch& match : found) {
    if (!Model->OccuredPatterns.contains(match.Mask)) _glows->Show(match.Mask);
  }
}

void CardComponentPresenter::OnBingoCallRequested() {
  if (!*Model->IsCardLocked()) CallBingo.Raise();
}

void CardComponentPresenter::FalseBingoCalled() {
  // Comes before the view is told, because the view turns the card over only if the model is
  // already locked.
  LockCard();
  const Seconds cooldown(_rules->BingoCallConfig.FalseBingoCooldown);
  // LockCard does nothing under some rules. Only a card that is still open gets a cooldown, and a
  // cooldown of zero means no penalty.
  if (!*Model->IsCardLocked() && cooldown > 0s) StartCooldown(cooldown);
  View->OnBingosCalled({});
}

void CardComponentPresenter::StartCooldown(Seconds cooldown) {
  const auto countDown = [this, cooldown](float progress) {
    // Rounded up, so that the count reaches zero only at the very end. With a cooldown of 10
    // seconds, a progress of 0.25 leaves 7.5 and shows 8.
    Model->CooldownSecondsLeft = static_cast<int>(std::ceil(cooldown.count() * (1 - progress)));
  };
  const auto forgive = [this] {
    // The end of the penalty also clears the false daubs. One whose ball was drawn meanwhile is
    // Daubed by now and stays.
    for (const auto& cell : Model->CardCells()) {
      if (*cell->DaubState == DaubState::FalseDaub) cell->DaubState = DaubState::Undaubed;
    }
  };
  // The older countdown has to stop first, or two tweens would write the same seconds.
  _cardCooldownTween.Kill();
  // Writes the full time at once, so the view closes the card without waiting for the tween's
  // first step.
  countDown(0);
  _cardCooldownTween = Tween(this, cooldown, {this, countDown}).SetEase(Ease::Linear).OnComplete({this, forgive});
}

// The patterns are taken by value because the caller's list may be gone when this resumes after
// the payout.
Task<> CardComponentPresenter::CorrectBingosCalled(std::vector<GamePattern> patterns, int bestRank) {
  LockCard();
  // A card that stays open keeps its items for later daubs. One that locks gives them up now.
  if (*Model->IsCardLocked()) CollectAllItems();
  for (const GamePattern& pattern : patterns) {
    // The mask has to be stored before the refresh below, and before a pending highlight fires, or
    // this pattern would glow again.
    Model->AddBingoCalled(pattern);
    for (const int index : pattern.OccurredCellIndexes) {
      Model->CardCells().at(index)->IsPartOfBingo = true;
    }
    _glows->Hide(pattern.PatternMask);
  }
  co_await ShowPayout(bestRank, static_cast<int>(patterns.size()));
  View->OnBingosCalled(patterns);
  // Other patterns may still be open to a call, and the button has to follow what is left.
  RefreshFoundPatterns();
}

void CardComponentPresenter::CollectAllItems() {
  for (const auto& cell : _cardCellPresenters) {
    const auto powerUp = cell->PowerUpModel();
    // An InstantBingo power-up stays on its cell. Cells without a power-up pass this test too, so
    // their collectibles are taken.
    if (!powerUp || powerUp->PowerUp.Id != Services::Lobby::Domain::PowerUps::PowerUpType::InstantBingo)
      cell->ForceCollectCellItem();
  }
}

// The bingos take consecutive ranks from bestRank on: a best rank of 3 with two bingos pays ranks
// 3 and 4. Amounts in the same currency are added up first, so 10 and 5 coins fly as one payout of
// 15 times the card's factor.
Task<> CardComponentPresenter::ShowPayout(int bestRank, int bingoCount) {
  OrderedMap<CurrencyType, int> amounts;
  for (int rank = bestRank; rank < bestRank + bingoCount; ++rank) {
    const auto* payout = Find(_rules->BingoRewardConfig.BingoPayoutTable, rank);
    // A rank that has no row in the table pays nothing.
    if (payout != nullptr) amounts[payout->CurrencyType] += payout->Amount;
  }

  for (const auto& [currency, amount] : amounts) {
    const int total = amount * _gameService.GetAmountForCardType(Model->CardType(), currency, true);
    if (total < 1) continue;
    const auto particles = ParticlesOf(currency);
    if (!particles) {
      CVLog::LogError(PTDLogType::Game, "There are no particles for a payout in {0}", currency);
      continue;
    }
    Sprite sprite;
    if (particles == RewardParticleType::CollectiblesExplosion) {
      // Only this kind needs a picture of its currency; the others pass an empty sprite. The loop
      // waits here, so later currencies follow once it has loaded.
      sprite = co_await _genericUiFactory.GetCurrencySprite(currency);
    }
    _patternVisualizer->AnimateBagRewards(currency, *particles, View->GetNode().Position(), total, sprite);
  }
}

void CardComponentPresenter::LockCard() {
  // Callers must read IsCardLocked afterwards, because under rules without this flag the card
  // stays open.
  if (!_rules->BingoCallConfig.CallLocksCard) return;
  Model->SetLocked();
  // They would shine through the back of the card.
  _glows->HideAll();
}

}  // namespace Plumtide::Scenes::Game::UI::Card
