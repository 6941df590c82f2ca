/*
 * Coaches the player through a first bingo round by pausing the ball tween at each ball and
 * resuming it at each correct daub. Signals from the round service and the game screen update two
 * counters and a flag in the model, while PlaySequence waits on that flag. The comparison of the
 * two counters decides when a hint is due and when it ends. Subscriptions are made before the base
 * sequence starts, and are ended on disposal.
 */
#include "tutorial/stages/FirstGameFtue.h"

#include "engine/extensions/Extensions.h"
#include "game/round/IGameUIFactory.h"
#include "game/round/RoundAudioSignals.h"
#include "game/round/cards/CardCellView.h"
#include "game/round/cards/CardComponentView.h"
#include "game/round/dispenser/BingoBallComponent.h"
#include "game/round/domain/CardGeometry.h"
#include "game/round/screen/GameOverlayComponent.h"
#include "game/round/screen/GameScreen.h"
#include "game/round/screen/IGameUIMapper.h"
#include "platform/tasks/Waits.h"
#include "services/analytics/milestone/domain/FtueEventTypes.h"
#include "tutorial/rounds/FtueGameService.h"
#include "tutorial/stage/IFtueFactory.h"
#include "ui/factories/IGenericUiFactory.h"
#include "ui/highlight/HighlightGlowComponent.h"

using Plumtide::PlatformClient::Messages::Sync::Game::DaubedStatus;
using Plumtide::Scenes::FTUE::Components::HighlightGlowComponent;

namespace Plumtide::Scenes::FTUE::CoreGameFirst::UI {
namespace {

using Engine::Tracking::Domain::FtueEventCategoryTypes;
using Engine::Tracking::Domain::FtueEventStepTypes;
using Engine::Utils::CustomYields::WaitForSecondsOrUntil;
using Services::Game::DaubedCellInfo;

// Daubs on this cell are ignored by OnCellDaubed, so they neither resume the balls nor count
// against the balls rolled.
constexpr int FreeCell = 12;
constexpr int HintOrder = 300;
constexpr Seconds BingoHintDelay = 5.5s;
/// Correct daubs from the first to this one are steps of their own.
constexpr int CountedDaubs = 5;
const Vector2 CellGlowScale{1.2f, 1.2f};

}  // namespace

void CoreGameFirstFtuePresenter::StartSequence() {
  SendDefaultAnalyticsEvent(std::string(FtueEventStepTypes::CoreGameStart));
  _ftueGameService->Model().DrawnBalls().Added.Subscribe(
      _serviceSubscriptions, [this](const ReactiveCollection<int>::Change& ball) { OnNewBallRolled(ball.Value); });
  _ftueGameService->PowerUpEnergyChanged.Subscribe(
      _serviceSubscriptions,
      [this](const Services::Game::NewPowerUpEnergy& energy) { OnPowerUpEnergyChanged(energy.Energy); });
  // The meter's energy only drops by the power-up's cost, so its use is told by the power-up itself.
  _ftueGameService->PowerUpUsed.Subscribe(_serviceSubscriptions, [this] { OnPowerUpUsed(); });
  _gameScreenPresenter->ClientCellDaubed.Subscribe(_serviceSubscriptions,
                                                   [this](const DaubedCellInfo& info) { OnCellDaubed(info); });
  // The base sequence starts last, so that no ball, daub or energy change it leads to can come
  // before its handler is in place.
  FtueControllerPresenter::StartSequence();
}

void CoreGameFirstFtuePresenter::OnDispose() {
  // The scene may be gone by now; the round's model is the project's.
  _ftueGameService->Reset();
  _serviceSubscriptions.End();
}

Ref<Node> CoreGameFirstFtuePresenter::HandParent() const {
  const auto screen = _gameUiMapper->GameScreenView();
  return screen ? Ref<Node>(&screen->GetNode()) : Ref<Node>();
}

std::string CoreGameFirstFtuePresenter::AnalyticsCategory() const {
  return std::string(FtueEventCategoryTypes::TutorialCoreGameplay);
}

Routine CoreGameFirstFtuePresenter::HideUnUsedUi() {
  // Nothing is hidden in this stage: it only waits for the first card, which the hints point at.
  co_await WaitUntil([this] {
    const auto screen = _gameUiMapper->GameScreenView();
    return screen && !screen->CardViews.empty() && screen->CardViews.front();
  });
}

Routine CoreGameFirstFtuePresenter::PlaySequence() {
  co_await WaitUntil([this] { return static_cast<bool>(_gameScreenPresenter->StartOverlayComponent()); });
  // The handler below captures this local by reference; the inner block ends its subscription
  // before the routine goes on.
  bool startAnimationEnded = false;
  {
    Scope overlayListening(this);
    _gameScreenPresenter->StartOverlayComponent()->AnimationEnded.Subscribe(overlayListening,
                                                                            [&] { startAnimationEnded = true; });
    co_await WaitUntil([&] { return startAnimationEnded; });
  }

  co_await TriggerDialog("FirstGame_1", 2s);
  SendDefaultAnalyticsEvent(std::string(FtueEventStepTypes::CoreGameDialog));
  _ftueGameService->StartGame();
  // OnPowerUpEnergyChanged sets this flag. Until then the round is driven by the ball and daub
  // handlers, not by this routine.
  co_await WaitUntil([this] { return Model && Model->CanTriggerPowerUp; });

  // The round has given the player all that the meter needs: no more balls.
  _ftueGameService->GameTween.Kill();
  const Ref<Node> bingoButton(&_gameUiMapper->GameScreenView()->CardViews.front()->CallBingoButton()->GetNode());
  // The hand appears only if the player has not acted within 5.5 seconds, and the wait ends when
  // the first card is locked.
  co_await PointAtPositionAndWaitUntil(
      BingoHintDelay, {this, [bingoButton] { return bingoButton ? bingoButton->Position() : Vector2(); }},
      {this, [this] { return _ftueGameService->Model().GetCard(0)->IsLocked(); }}, WindowLayer::Screen, HintOrder);
  SendDefaultAnalyticsEvent(std::string(FtueEventStepTypes::CoreGameClaimBingo));
}

void CoreGameFirstFtuePresenter::OnNewBallRolled(int ball) {
  // Each ball holds the round until the player has daubed it.
  _ftueGameService->GameTween.Pause();
  // The count before this ball is the key: the first ball finds 0 and gets 4 seconds, the second
  // finds 1 and gets 10. A sixth finds no entry for 5, so it has no hint and the count stays at 5,
  // though the round is still paused until a daub.
  const Seconds* waitTime = Find(Model->WaitTimeForBallsMap, Model->AmountOfRolledBalls);
  if (waitTime == nullptr) return;
  ++Model->AmountOfRolledBalls;
  // Hints look only at the first card, index 0.
  if (const auto cell = GetCellIndexOfNumber(0, ball)) StartRoutine(HighlightCellAfterTimeNotDaubed(*cell, *waitTime));
}

std::optional<int> CoreGameFirstFtuePresenter::GetCellIndexOfNumber(int cardIndex, int number) const {
  const auto card = _ftueGameService->Model().GetCard(cardIndex);
  if (!card) return std::nullopt;
  // A ball's number belongs to a single column, so only the rows of that column are searched.
  const int column = Game::ColumnOfBall(number);
  for (int row = 0; row < Game::CardSide; ++row) {
    const auto cell = card->GetCell(Game::CellAt(row, column));
    if (cell && *cell->Number == number) return Game::CellAt(row, column);
  }
  return std::nullopt;
}

// Waits out the hesitation time, then shows the hint until the player has caught up. With two
// balls rolled and one daub the counts are 2 and 1, so the hint is still due; the second daub
// makes them equal and ends it.
Routine CoreGameFirstFtuePresenter::HighlightCellAfterTimeNotDaubed(int cellIndex, Seconds time) {
  co_await WaitForSecondsOrUntil(time, [this] { return HasDaubedEveryRolledBall(); });
  // The wait above ends for either reason, so the condition is tested again to tell a daub from a
  // timeout.
  if (HasDaubedEveryRolledBall()) co_return;
  HighlightCell(0, cellIndex);
  if (const auto ball = _gameUiMapper->GameScreenView()->Dispenser()->LastBall()) HighlightBall(&ball->GetNode());
  co_await WaitUntil([this] { return HasDaubedEveryRolledBall(); });
  // The first hint to end takes every glow and the one hand with it.
  DeleteOutlines();
  DeleteHandPointer();
}

// Gives an empty reference when the screen, the card or the cell is missing or an index is out of
// range, so callers need just one test.
Ref<Game::CardCellView> CoreGameFirstFtuePresenter::CellView(int cardIndex, int cellIndex) const {
  const auto screen = _gameUiMapper->GameScreenView();
  if (!screen || cardIndex < 0 || cardIndex >= std::ssize(screen->CardViews) || !screen->CardViews[cardIndex]) {
    return {};
  }
  const auto& cells = screen->CardViews[cardIndex]->Cells();
  return cellIndex >= 0 && cellIndex < std::ssize(cells) ? cells[cellIndex] : Ref<Game::CardCellView>();
}

void CoreGameFirstFtuePresenter::HighlightCell(int cardIndex, int cellIndex) {
  const auto cell = CellView(cardIndex, cellIndex);
  if (!cell) return;
  const Ref<Node> target(&cell->GetNode());
  // The position is passed as a function and not as a value, so it is read from the cell when
  // asked for; a cell destroyed meanwhile gives the zero point.
  CreateHandPointerToTarget({this, [target] { return target ? target->Position() : Vector2(); }}, WindowLayer::Screen,
                            HintOrder);
  AddRectOutline(target);
}

Task<> CoreGameFirstFtuePresenter::AddRectOutline(Ref<Node> target) {
  const Ref<HighlightGlowComponent> glow = co_await GenericUiFactory->CreateRectOutlineGlowObject(target);
  if (!glow) co_return;
  glow->SetRectScale(CellGlowScale);
  // The glow is listed only once it has been made, as DeleteOutlines can remove only what is in
  // this list.
  _outlineObjects.push_back(glow);
}

void CoreGameFirstFtuePresenter::HighlightBall(Ref<Node> target) { AddCircleOutline(std::move(target)); }

Task<> CoreGameFirstFtuePresenter::AddCircleOutline(Ref<Node> target) {
  const Ref<HighlightGlowComponent> glow = co_await FtueFactory->CreateOutlineGlowObject(target);
  if (!glow) co_return;
  // Beneath the ball.
  glow->GetNode().SetAsFirstSibling();
  _outlineObjects.push_back(glow);
}

void CoreGameFirstFtuePresenter::DeleteOutlines() {
  // The exchange empties the list before anything is destroyed, so a second call, from another
  // hint or from OnPowerUpUsed, finds nothing to destroy twice.
  for (const auto& glow : std::exchange(_outlineObjects, {})) {
    if (glow && View) View->DestroyObject(glow->GetNode());
  }
}

void CoreGameFirstFtuePresenter::OnCellDaubed(const DaubedCellInfo& info) {
  // Wrong daubs and the free cell return before the tween is resumed, so the round stays paused
  // until a correct daub.
  if (info.Status != DaubedStatus::Success || info.CellIndex == FreeCell || !Model) return;
  const int daubs = ++Model->AmountOfCorrectDaubs;
  _ftueGameService->GameTween.Play();
  // Daubs 1 to 5 each send their own event; the sixth and later ones only resume the balls.
  if (daubs <= CountedDaubs) SendDefaultAnalyticsEvent(FtueEventStepTypes::GetCoreGameDaubTrigger(daubs));
  if (daubs != 1) return;
  // Praise is for the first correct daub alone. If its cell is not on the screen the effect is
  // skipped, but the voice line is still sent.
  if (const auto cell = CellView(info.CardId, info.CellIndex)) {
    _gameUIFactory->CreateEffect(Game::Domain::GameEffectType::DaubGoodJob, cell->EffectsContainer());
  }
  _signalSender->SendEmpty<Game::Signals::VoiceOvers::GoodJob>();
}

void CoreGameFirstFtuePresenter::OnPowerUpEnergyChanged(int currentAmount) {
  // The flag is set when the energy equals the limit and is not cleared here, so a later drop in
  // energy does not undo it.
  if (Model && currentAmount == _gameConfig->GameMode()->Data->PowerUpConfig.PowerUpEnergyLimit) {
    Model->CanTriggerPowerUp = true;
  }
}

void CoreGameFirstFtuePresenter::OnPowerUpUsed() {
  // A power-up used before the meter has been seen full leaves the hints alone and sends no event.
  if (!Model || !Model->CanTriggerPowerUp) return;
  DeleteOutlines();
  DeleteHandPointer();
  SendDefaultAnalyticsEvent(std::string(FtueEventStepTypes::CoreGameUsePowerUp));
}

}  // namespace Plumtide::Scenes::FTUE::CoreGameFirst::UI
