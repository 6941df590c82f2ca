/*
 * Shows one card and passes presses of its call button on. The lock, the cooldown and the
 * availability of a bingo come from the model, and together they decide whether the button shows,
 * whether it can be pressed and whether the card takes taps. Confirmed bingos go to the pattern
 * visualizer first, and the card turns over once that has had its time. Pulses and shakes share
 * one scale tween, so each of them finishes the one before it. The presenter must hand over the
 * visualizer before a bingo is shown, and the effect callback before an effect can play.
 */
#include "game/round/cards/CardComponentView.h"

#include "framework/core/logging/PTDLogType.h"
#include "game/round/IGameServiceModel.h"
#include "platform/animation/Tweens.h"
#include "platform/core/Random.h"
#include "platform/text/Dates.h"

using Plumtide::PlatformClient::Messages::Sync::Game::Domain::GamePattern;
using Plumtide::Scenes::Game::UI::Card::CardComponentModel;

namespace Plumtide::Scenes::Game {
namespace {

constexpr auto CorrectBingoLocalizationKey = "lbl_correctcall";
constexpr auto FalseBingoLocalizationKey = "lbl_falsecall";
// Animator parameters.

constexpr float PressedScale = 0.98f;
constexpr float CollectScale = 1.1f;
constexpr Seconds DaubPulseDelay = 400ms;
constexpr float PositionShake = 5.5f;
constexpr float ScaleShake = 0.05f;

/// The angle of a pattern that is one line.
std::optional<float> LineAngleOf(const GamePattern& pattern) {
  if (pattern.Name == "Horizontal Bingo") return 0;
  if (pattern.Name == "Vertical Bingo") return 90;
  // The first cell tells the two diagonals apart: a list that starts at 0 gives -45, and one that
  // starts at 4 gives 45. There must be a first cell, which PlayPatternEffect checks before it
  // asks.
  if (pattern.Name == "Diagonal Bingo") return pattern.OccurredCellIndexes.front() == 0 ? -45 : 45;
  return std::nullopt;
}

/// What plays on each cell of any other pattern.
std::optional<GameEffectType> CellEffectOf(std::string_view name) {
  if (name == "Full Card Bingo") return GameEffectType::PatternBingoLine;
  if (name == "Four Queens") return GameEffectType::PatternBingo;
  for (const std::string_view combo : {"Treasury", "Tiny Bingo", "Jumping Bingo", "Flower Blossom"}) {
    if (name == combo) return GameEffectType::PatternDefault;
  }
  // PlayPatternEffect logs a name that neither lookup knows.
  return std::nullopt;
}

}  // namespace

void CardComponentView::OnBingosCalled(const std::vector<GamePattern>& bingoPatterns) {
  if (bingoPatterns.empty()) {
    // A false call turns the card only if it also locked it. An open card shows its penalty
    // through the cooldown.
    if (*Model->IsCardLocked()) VisuallyLockCard(false);
    return;
  }
  // Stored because the overlay reads it only after the delay below.
  _bingoCount = static_cast<int>(bingoPatterns.size());
  _patternVisualizer->VisualizePatterns(bingoPatterns, this, true);
  const auto celebrate = [this] {
    // The lock is read when the delay is over, not when the call was answered.
    if (*Model->IsCardLocked()) VisuallyLockCard(true);
    PlayBingoOverlayEffect(*Model->IsCardLocked());
  };
  // The wait grows out of the number of patterns, and the scope drops it if the view is disposed
  // first.
  After(_patternVisualizer->GetTimeForPatternAmount(_bingoCount), {_whileShown, celebrate});
}

void CardComponentView::HighlightPattern(const GamePattern& gamePattern, Seconds highlightTime) {
  for (const int index : gamePattern.OccurredCellIndexes) {
    if (index >= 0 && index < std::ssize(_cells)) _cells[index]->Highlight(highlightTime);
  }

  Node& content = *_contentCard;
  // Finishing the running shake puts the card back in place, so the new one does not start from a
  // shifted position.
  _cardPositionTween.Complete();
  _cardPositionTween = Tweens::ShakePosition(content, PositionShake, highlightTime);
  _cardScaleTween.Complete();
  _cardScaleTween = Tween::Shake({&content, &Node::Scale}, {&content, &Node::SetScale}, ScaleShake, highlightTime);
  PlayPatternEffect(gamePattern);
}

void CardComponentView::ShowCellDaubed(int cellIndex, bool hasCollectible) {
  if (hasCollectible) {
    PlayEffect(GameEffectType::Collectible, cellIndex);
    DoScaleCard(CollectScale);
  } else {
    PlayEffect(GameEffectType::Daub, cellIndex);
    // A plain daub pulses inwards, and only after its effect has had a moment to play. A
    // collectible swells the card at once.
    After(DaubPulseDelay, {_whileShown, [this] { DoScaleCard(PressedScale); }});
  }
}

void CardComponentView::OnCellButtonPressed() {
  DoScaleCard(PressedScale);
  // Stops the pulse at the end of its first half, where the card is fully pressed in. The handler
  // removes itself so that it cannot stop the way back.
  const auto hold = [this] { _cardScaleTween.OnStepComplete({}).Pause(); };
  _cardScaleTween.OnStepComplete({this, hold});
}

// A release after the hold plays the way back. An earlier one removes the handler, so the pulse
// runs through without stopping.
void CardComponentView::OnCellButtonReleased() { _cardScaleTween.OnStepComplete({}).Play(); }

void CardComponentView::VisuallyLockCard(bool isCorrectBingo) {
  _callButtonText->SetTextKey(isCorrectBingo ? CorrectBingoLocalizationKey : FalseBingoLocalizationKey);
  _cardAnimator->SetTrigger(isCorrectBingo ? AnimCorrectBingo : AnimFalseBingo);
}

void CardComponentView::Awake() {
  // The order of the children is what cell indexes count, so it has to match the order of the
  // cells in the model.
  _cells = _cellGrid->GetComponentsInChildren<CardCellView>();
  _callBingoButton->Clicked.Subscribe(this, &CardComponentView::OnCallBingoButtonClicked);
}

void CardComponentView::OnEnable() {
  // Each card lies a little askew: with the default of 2, anywhere from -2 to 2 degrees.
  _contentCard->SetRotation(Random::Range(-*_startRotationMaximum, *_startRotationMaximum));
}

void CardComponentView::OnModelApplied(const std::shared_ptr<CardComponentModel>& model) {
  for (const Ref<CardCellView>& cell : _cells) cell->CollectibleOrigin = &GetNode();
  // Bound to the scope and not to the view, so that OnDispose ends all three subscriptions by
  // renewing it.
  model->IsCardLocked().Subscribe(_whileShown, [this](bool isLocked) { OnLockChanged(isLocked); });
  model->IsNewBingoAvailable.Subscribe(_whileShown, [this](bool) { UpdateCallButtonInteractable(); });
  model->CooldownSecondsLeft.Subscribe(_whileShown, [this](int seconds) { OnCooldownSecondsChanged(seconds); });
}

void CardComponentView::OnCallBingoButtonClicked() { BingoCalled.Raise(); }

bool CardComponentView::IsOpen() const { return !*Model->IsCardLocked() && *Model->CooldownSecondsLeft < 1; }

void CardComponentView::UpdateCallButtonInteractable() {
  // This only greys the button in or out. Whether it shows at all is decided in
  // UpdateCallButtonEnabled.
  _callBingoButton->SetInteractable(*Model->IsNewBingoAvailable);
}

void CardComponentView::UpdateCallButtonEnabled() {
  // The results screen may have reset the round while a cooldown was running.
  const auto mode = _gameServiceModel->GameMode();
  _callBingoButton->SetActive(IsOpen() && mode && mode->Data->BingoCallConfig.EnableCallButton);
}

void CardComponentView::UpdateCardInteractable() { _graphicRaycaster->SetBlocksInput(IsOpen()); }

void CardComponentView::OnLockChanged(bool) {
  // The new value is not used, because IsOpen weighs the lock together with the cooldown.
  UpdateCallButtonEnabled();
  UpdateCardInteractable();
}

void CardComponentView::OnCooldownSecondsChanged(int seconds) {
  UpdateCallButtonEnabled();
  UpdateCardInteractable();
  _cardAnimator->SetBool(Cooldown, seconds > 0);
  _cooldownTimerText->SetText(FormatSpan(Seconds(seconds), "m:ss"));
}

void CardComponentView::DoScaleCard(float size) {
  // The step handler goes first, or finishing the old pulse could run a pending hold.
  _cardScaleTween.OnStepComplete({}).Complete();
  // The time is halved because the two loops go there and back: 200ms means 100ms each way, ending
  // at the size it began with.
  _cardScaleTween = Tweens::Scale(*_contentCard, {size, size}, *_scaleTime / 2).SetLoops(2, LoopType::Yoyo);
}

void CardComponentView::PlayBingoOverlayEffect(bool isCardLocked) {
  // An overlay that still shows starts over.
  _winFxDisableTimer.Cancel();
  _winFx->SetActive(false);
  _winFx->SetActive(true);
  _winFxAnimator->SetBool(IsFlipped, isCardLocked);
  _winFxAnimator->SetInteger(BingoCount, _bingoCount);
  // On a locked card the overlay stays, so no timer is set.
  if (isCardLocked) return;
  _winFxDisableTimer = After(*_winFxDisableTime, {_whileShown, [this] { _winFx->SetActive(false); }});
}

void CardComponentView::PlayPatternEffect(const GamePattern& pattern) {
  const std::vector<int>& cells = pattern.OccurredCellIndexes;
  if (cells.empty()) return;
  if (const auto angle = LineAngleOf(pattern)) {
    // A line is one effect, turned to its angle on the middle cell: with five cells, the one at
    // position 2.
    PlayEffect(GameEffectType::PatternBingoLine, cells[cells.size() / 2], *angle);
  } else if (const auto effect = CellEffectOf(pattern.Name)) {
    for (const int index : cells) PlayEffect(*effect, index);
  } else {
    CVLog::LogError(PTDLogType::Game, "Pattern received is not implemented with name {0}", pattern.Name);
  }
}

// Callers do not await this, so an effect that loads slowly does not hold up those on other cells.
Task<> CardComponentView::PlayEffect(GameEffectType type, int cellIndex, float degrees) {
  if (!_createEffect) co_return;
  const Ref<Node> effect = co_await _createEffect(type, _cells.at(cellIndex)->EffectsContainer());
  if (effect) effect->SetRotation(degrees);
}

}  // namespace Plumtide::Scenes::Game
