/*
 * Draws a cell from its model: the number, the dauber with its colour and picture, and the special
 * font of a number with an item behind it. Subscriptions made in OnModelApplied drive all of this.
 * The clickable kind adds a flag that says whether a tap may become a daub; it is worked out anew
 * when the daub state or the correction setting changes and when a wobble ends.
 */
#include "game/round/cards/CardCellView.h"

#include "platform/animation/Tweens.h"

using Plumtide::Scenes::Game::UI::Card::CardCell::Collectible::PowerUpModel;

namespace Plumtide::Scenes::Game::UI::Card::CardCell {
namespace {

/// Out and back, twice.
constexpr int BlinkLoops = 4;
constexpr float InvalidDaubDegrees = 30;
constexpr Seconds InvalidDaubTime = 500ms;

}  // namespace

void CardCellView::Highlight(Seconds highlightTime) {
  _highlightTween.Complete();
  // The time covers the whole blinking: 2 s over four loops gives 0.5 s each. An even number of
  // loops ends at the opacity it began with.
  _highlightTween =
      Tweens::Fade(_dauberImage->GetNode(), 0.5f, highlightTime / BlinkLoops).SetLoops(BlinkLoops, LoopType::Yoyo);
}

void CardCellView::SetSpecialCell() {
  if (NumberText) NumberText->SetMaterial(*_specialTextFontMaterial);
}

void CardCellView::OnDaubStateChanged(Domain::DaubState state) {
  // A false daub shows the dauber too, and differs in its colour alone.
  _dauberHolder->SetActive(state != Domain::DaubState::Undaubed);
  _dauberImage->SetColor(state == Domain::DaubState::FalseDaub ? *_falseDaubColor : Color{1, 1, 1, 1});
}

void CardCellView::OnModelApplied(const std::shared_ptr<CardCellModel>& model) {
  model->DaubState.Subscribe(_modelSubscriptions, [this](Domain::DaubState state) { OnDaubStateChanged(state); });
  model->IsPartOfBingo.Subscribe(_modelSubscriptions, [this](bool isPart) { OnIsPartOfBingoChanged(isPart); });
  // What follows changes nothing but the number's label, so a cell without one needs no more
  // subscriptions.
  if (!NumberText) return;
  model->Number.Subscribe(_modelSubscriptions, [this](int number) { NumberText->SetText(std::to_string(number)); });
  model->PowerUpModel.Subscribe(_modelSubscriptions,
                                [this](const std::shared_ptr<PowerUpModel>& powerUp) { OnPowerUpChanged(powerUp); });
}

void CardCellView::OnIsPartOfBingoChanged(bool isPartOfBingo) {
  if (isPartOfBingo && *_bingoDauberSprite) _dauberImage->SetSprite(*_bingoDauberSprite);
}

void CardCellView::OnPowerUpChanged(const std::shared_ptr<PowerUpModel>& powerUp) {
  if (!powerUp) return;
  // A power-up can be on the cell before it is visible, so the number's font waits for that.
  powerUp->IsVisible.Subscribe(_modelSubscriptions, [this](bool isVisible) {
    if (isVisible) SetSpecialCell();
  });
}

void ClickableCardCellView::RefreshButtonState() {
  using enum Domain::DaubState;
  // An undaubed cell takes a tap, a false daub only with correction on, and a good daub none. The
  // model is tested first because DaubState reads through it.
  _isInteractable = Model && (DaubState() == Undaubed || (DaubState() == FalseDaub && IsDaubCorrectionEnabled));
}

void ClickableCardCellView::SetDaubCorrectionEnabled(bool isEnabled) {
  CardCellView::SetDaubCorrectionEnabled(isEnabled);
  // The cell may have been restored with a false daub.
  RefreshButtonState();
}

void ClickableCardCellView::ShowInvalidDaub() {
  if (!NumberText) return;
  // Finishing an earlier wobble runs RefreshButtonState, which may allow taps again, so the flag
  // is cleared after this line.
  _invalidShakeTween.Complete();
  _isInteractable = false;
  Node& number = NumberText->GetNode();
  // The punch works on vectors, so the angle travels in X and Y stays 0.
  _invalidShakeTween = Tween::Punch({&number, [&number] { return Vector2{number.Rotation(), 0}; }},
                                    {&number, [&number](const Vector2& angle) { number.SetRotation(angle.X); }},
                                    {InvalidDaubDegrees, 0}, InvalidDaubTime);
  // The flag is worked out again instead of simply set, as the cell may have been daubed during
  // the wobble.
  _invalidShakeTween.OnComplete({this, &ClickableCardCellView::RefreshButtonState});
}

void ClickableCardCellView::OnDisable() {
  CardCellView::OnDisable();
  // Completing the wobble also refreshes the flag, so a cell disabled halfway doesn't stay closed
  // to taps.
  _invalidShakeTween.Complete();
}

void ClickableCardCellView::OnDaubStateChanged(Domain::DaubState state) {
  CardCellView::OnDaubStateChanged(state);
  RefreshButtonState();
}

}  // namespace Plumtide::Scenes::Game::UI::Card::CardCell
