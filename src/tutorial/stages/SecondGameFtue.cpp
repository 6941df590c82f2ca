/*
 * Follows the second round through the game service's events and gives help only when the player
 * is slow. StartSequence subscribes to the events, and the sequence then starts the game at its
 * planned time. Each matching cell of a drawn ball and each possible bingo starts a routine that
 * waits for TimeBeforeHighlight, asks for a glow if the player has still not acted, and removes it
 * after the action. Meanwhile other handlers count hits, power-ups and rank in the model, and the
 * end of the game sends the counts as one analytics signal.
 */
#include "tutorial/stages/SecondGameFtue.h"

#include "engine/extensions/Extensions.h"
#include "game/round/cards/CardCellView.h"
#include "game/round/cards/CardComponentView.h"
#include "game/round/domain/CardGeometry.h"
#include "game/round/screen/GameScreen.h"
#include "game/round/screen/IGameUIMapper.h"
#include "platform/tasks/Waits.h"
#include "services/analytics/FtueAnalyticsSignals.h"
#include "services/analytics/milestone/domain/FtueEventTypes.h"
#include "tutorial/rounds/FtueGameService.h"
#include "ui/factories/IGenericUiFactory.h"
#include "ui/highlight/HighlightGlowComponent.h"

using Plumtide::PlatformClient::Messages::Sync::Game::DaubedStatus;
using Plumtide::Scenes::FTUE::Components::HighlightGlowComponent;

namespace Plumtide::Scenes::FTUE::CoreGameSecond::UI {
namespace {

using Engine::Tracking::Domain::FtueEventCategoryTypes;
using Engine::Tracking::Domain::FtueEventStepTypes;
using Engine::Tracking::Signals::Milestone::FTUE::Game::FtueSecondGameEndAnalyticsSignal;
using Engine::Utils::CustomYields::WaitForSecondsOrUntil;
using Scenes::Game::Domain::DaubState;
using Services::Game::DaubedCellInfo;
using Services::Lobby::Domain::PowerUps::PowerUpType;
using Glow = Ref<HighlightGlowComponent>;

// Daubs of this cell index do not count as hits.
constexpr int FreeCell = 12;
const Vector2 CellGlowScale{1.2f, 1.2f};
const Vector2 CallButtonGlowScale{0.9f, 0.9f};

}  // namespace

// The subscriptions come before the base call, so that they are in place when PlaySequence starts
// the game and no early ball or daub is missed. They last until OnDispose ends
// _serviceSubscription, so this is to be called once for each presenter.
void CoreGameSecondFtuePresenter::StartSequence() {
  SendDefaultAnalyticsEvent(std::string(FtueEventStepTypes::SecondGameStartGame));
  Services::FTUE::FtueGameService& round = *_ftueGameService;
  round.Model().DrawnBalls().Added.Subscribe(
      _serviceSubscription, [this](const ReactiveCollection<int>::Change& ball) { OnNewBallRolled(ball.Value); });
  round.Model().DaubedCells.Added.Subscribe(
      _serviceSubscription,
      [this](const ReactiveCollection<DaubedCellInfo>::Change& daub) { OnCellDaubed(daub.Value); });
  round.CanMakeBingo.Subscribe(_serviceSubscription, [this](int cardIndex, const std::vector<int>&) {
    FtueGameServiceOnCanMakeBingo(cardIndex);
  });
  round.BingoCalled.Subscribe(_serviceSubscription, [this](const Services::Game::BingoAnswer& answer) {
    FtueGameServiceOnBingoCalled(answer.CardIndex);
  });
  round.PlayerMadeBingo.Subscribe(_serviceSubscription, [this](int rank) { FtueGameServiceOnPlayerMadeBingo(rank); });
  round.GameEnded.Subscribe(_serviceSubscription, [this] { FtueGameServiceOnGameEnded(); });
  round.PowerUpTriggered.Subscribe(_serviceSubscription, [this](const Services::Game::TriggeredPowerUp& triggered) {
    OnPowerUpTriggered(triggered.PowerUp);
  });
  FtueControllerPresenter::StartSequence();
}

std::string CoreGameSecondFtuePresenter::AnalyticsCategory() const {
  return std::string(FtueEventCategoryTypes::SecondGame);
}

// Hides nothing; it only holds until the game screen exists, which the glows need to find their
// cards.
Routine CoreGameSecondFtuePresenter::HideUnUsedUi() {
  co_await WaitUntil([this] { return static_cast<bool>(_gameUiMapper->GameScreenView()); });
}

Routine CoreGameSecondFtuePresenter::PlaySequence() {
  // A start time that has already passed gives a negative difference, and the game starts without
  // delay.
  const Seconds untilStart = _ftueGameService->Model().StartGameTime() - Time::UtcNow();
  if (untilStart > Seconds::zero()) co_await Delay(untilStart);
  _ftueGameService->StartGame();
}

void CoreGameSecondFtuePresenter::OnNewBallRolled(int ball) {
  for (const auto& [card, cell] : FindCellsForNumber(ball)) {
    StartRoutine(HighlightCellAfterTimeNotDaubed(card, cell, TimeBeforeHighlight));
  }
}

std::vector<CoreGameSecondFtuePresenter::CardCell> CoreGameSecondFtuePresenter::FindCellsForNumber(int number) const {
  std::vector<CardCell> found;
  const auto& model = _ftueGameService->Model();
  // The number is looked for only in the column of its ball, and the search of a card ends at the
  // first match.
  const int column = Game::ColumnOfBall(number);
  for (int cardIndex = 0; cardIndex < model.CountCards(); ++cardIndex) {
    const auto card = model.GetCard(cardIndex);
    for (int row = 0; row < Game::CardSide; ++row) {
      const auto cell = card->GetCell(Game::CellAt(row, column));
      if (cell && *cell->Number == number) {
        found.emplace_back(cardIndex, Game::CellAt(row, column));
        break;
      }
    }
  }
  return found;
}

// With a time of 10 seconds, a cell daubed after 4 seconds ends the wait early and never glows;
// one daubed after 15 glows from about 10 until 15.
Routine CoreGameSecondFtuePresenter::HighlightCellAfterTimeNotDaubed(int cardIndex, int cellIndex, Seconds time) {
  const auto cell = _ftueGameService->Model().GetCard(cardIndex)->GetCell(cellIndex);
  const auto isDaubed = [cell] { return *cell->DaubState == DaubState::Daubed; };
  co_await WaitForSecondsOrUntil(time, isDaubed);
  if (isDaubed()) co_return;
  // Counted when the help is due, even if HighlightCell then finds no cell view and makes no glow.
  if (Model) ++Model->CellsHighlightedCount;
  // Held rather than awaited, so that the daub and the making of the glow may finish in either
  // order.
  const Task<Glow> glow = HighlightCell(cardIndex, cellIndex);
  // A glow that was asked for just before the daub goes too, once it is there.
  co_await WaitUntil([&] { return isDaubed() && glow.IsCompleted(); });
  DestroyGlow(glow);
}

void CoreGameSecondFtuePresenter::FtueGameServiceOnCanMakeBingo(int cardIndex) {
  StartRoutine(HighlightBingoAfterTimeNotCalled(cardIndex, TimeBeforeHighlight));
}

Routine CoreGameSecondFtuePresenter::HighlightBingoAfterTimeNotCalled(int cardIndex, Seconds time) {
  // Cards are never taken out of the set, so a card on which bingo was called once gets no glow
  // for a later one.
  const auto isCalled = [this, cardIndex] { return _calledCards.contains(cardIndex); };
  co_await WaitForSecondsOrUntil(time, isCalled);
  if (isCalled()) co_return;
  const Task<Glow> glow = HighlightCallButton(cardIndex);
  co_await WaitUntil([&] { return isCalled() && glow.IsCompleted(); });
  DestroyGlow(glow);
}

Task<Glow> CoreGameSecondFtuePresenter::HighlightCell(int cardIndex, int cellIndex) {
  const auto screen = _gameUiMapper->GameScreenView();
  // The screen may have fewer card or cell views than the model has cards and cells; the result is
  // then an empty glow, which DestroyGlow accepts.
  if (!screen || cardIndex >= std::ssize(screen->CardViews) || !screen->CardViews[cardIndex]) co_return Glow();
  const auto& cells = screen->CardViews[cardIndex]->Cells();
  if (cellIndex >= std::ssize(cells) || !cells[cellIndex]) co_return Glow();
  const Glow glow = co_await HighlightTransform(&cells[cellIndex]->GetNode());
  if (glow) glow->SetRectScale(CellGlowScale);
  co_return glow;
}

Task<Glow> CoreGameSecondFtuePresenter::HighlightCallButton(int cardIndex) {
  const auto screen = _gameUiMapper->GameScreenView();
  if (!screen || cardIndex >= std::ssize(screen->CardViews) || !screen->CardViews[cardIndex]) co_return Glow();
  const auto button = screen->CardViews[cardIndex]->CallBingoButton();
  if (!button) co_return Glow();
  const Glow glow = co_await GenericUiFactory->CreateRectOutlineGlowObject(&button->GetNode());
  if (glow) glow->SetRectScale(CallButtonGlowScale);
  co_return glow;
}

// Reads the result only of a task that succeeded, since a failed one has no glow to remove. The
// glow may also be empty, or the view already gone.
void CoreGameSecondFtuePresenter::DestroyGlow(const Task<Glow>& glow) {
  if (!glow.IsCompletedSuccessfully()) return;
  if (const Glow made = glow.Result(); made && View) View->DestroyObject(made->GetNode());
}

void CoreGameSecondFtuePresenter::FtueGameServiceOnPlayerMadeBingo(int playerRank) {
  // Only the first rank is kept: after a 4, a later 9 changes nothing.
  if (Model && Model->PlayerRank < 1) Model->PlayerRank = playerRank;
}

void CoreGameSecondFtuePresenter::OnCellDaubed(const DaubedCellInfo& info) {
  if (Model && info.CellIndex != FreeCell && info.Status == DaubedStatus::Success) ++Model->DaubsHitCount;
}

void CoreGameSecondFtuePresenter::OnPowerUpTriggered(const Services::Lobby::Domain::PowerUps::PowerUpData& powerUp) {
  if (!Model) return;
  // A daub power-up daubs as many cells as its id on each card, and those are no hits of the player's.
  if (powerUp.Id <= PowerUpType::TripleDaub && static_cast<int>(powerUp.Id) > 0) {
    // For an id of 2 with two cards, 4 hits are taken off. The count can dip below zero for a
    // while if this runs before the daubs themselves arrive.
    Model->DaubsHitCount -= static_cast<int>(powerUp.Id) * _ftueGameService->Model().CountCards();
  }
  ++Model->PowerUpsUsedCount;
}

void CoreGameSecondFtuePresenter::FtueGameServiceOnGameEnded() {
  if (!Model) return;
  // The copy fixes the counts as they are at the end of the game; the lambda carries it and no
  // longer depends on the model.
  const CoreGameSecondFtueModel played = *Model;
  SendSpecialAnalyticsEvent<FtueSecondGameEndAnalyticsSignal>(
      std::string(FtueEventStepTypes::SecondGameEndGame), {this, [played](FtueSecondGameEndAnalyticsSignal& signal) {
                                                             signal.CorrectDaubCount = played.DaubsHitCount;
                                                             // 18 hits, for example, give 21 - 18 = 3 missed
                                                             // cells.
                                                             signal.MissedCellsCount = played.DaubsMissedCount();
                                                             signal.HighlightCount = played.CellsHighlightedCount;
                                                             signal.PowerUpsUsedCount = played.PowerUpsUsedCount;
                                                             signal.PlayerRank = played.PlayerRank;
                                                           }});
}

}  // namespace Plumtide::Scenes::FTUE::CoreGameSecond::UI
