/*
 * Changes the currency of a top bar slot by letting its counters take turns. The slot's model is
 * the target, and TryApplyTargetModel moves towards it whenever the model or a counter's IsReady
 * changes. A counter is not ready while it slides, so a change that arrives in the middle waits
 * until the tween ends and reports back through IsReady.
 */
#include "ui/topbar/TopBarCurrencySlot.h"

#include "framework/core/shared/IUserModel.h"
#include "platform/animation/Tweens.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;
using Plumtide::Services::Clubhouse::Catalog::Domain::ReactiveCurrencyData;

namespace Plumtide::Scenes::Generic::UI::TopBar::Components {

void TopBarCurrencyComponent::Awake() {
  Node& node = GetNode();
  const Vector2 place = node.AnchoredPosition();
  node.SetAnchoredPosition({place.X, *_animateFromHeight});
  node.SetAlpha(0);

  _appearTween = Sequence(this);
  // The fade starts at 0.1 s and lasts 0.15 s, so it ends together with the slide at 0.25 s. The
  // sequence is kept after completion because Hide plays it backwards.
  _appearTween.Append(Tweens::AnchorPos(node, place, 0.25s))
      .Insert(0.1s, Tweens::Fade(node, 1, 0.15s))
      .SetAutoKill(false)
      .OnComplete({this, [this] { IsReady = true; }})
      .OnRewind({this, &TopBarCurrencyComponent::OnHidden})
      .Pause();
}

void TopBarCurrencyComponent::OnModelApplied(const std::shared_ptr<ReactiveCurrencyData>& model) {
  ReactiveCurrencyView::OnModelApplied(model);
  SetShopButtonActiveOverride(_shopButtonActiveOverride);
  ShowEnergyTimer(model->CurrencyType == CurrencyType::Energy);

  if (_appearTween.IsComplete() && *IsReady) return;
  // Set before IsReady, whose change makes the slot read IsShowing.
  _isShowing = true;
  _appearTween.PlayForward();
  IsReady = _appearTween.IsComplete();
}

void TopBarCurrencyComponent::ShowEnergyTimer(bool shown) {
  _timerComponentView->SetActive(shown);
  if (!shown) return;
  _playerModel->EnergyNextRecoveryInSec().Subscribe(ModelSubscriptions, [this](int seconds) {
    _timerComponentView->ApplyModel(seconds < 0 ? std::nullopt : std::optional(Seconds(seconds)));
  });
}

void TopBarCurrencyComponent::Hide() {
  // At the start position there is nothing to slide out, and IsReady must not turn false without a
  // slide that will end and restore it.
  if (_appearTween.Position() <= 0s) return;
  _appearTween.PlayBackwards();
  IsReady = false;
}

void TopBarCurrencyComponent::OnHidden() {
  // Cleared first: setting IsReady calls the slot back, and it would otherwise try to hide this
  // counter again.
  _isShowing = false;
  IsReady = true;
}

void TopBarCurrencyComponent::SetShopButtonActiveOverride(bool active) {
  // Remembered because the button also depends on the currency; OnModelApplied calls this again
  // with the stored flag.
  _shopButtonActiveOverride = active;
  const bool isForSale =
      Model && (Model->CurrencyType == CurrencyType::Energy || Model->CurrencyType == CurrencyType::Diamonds);
  _addButton->SetActive(active && isForSale);
}

void TopBarCurrencySlotComponent::Awake() {
  for (const auto& component : *_currencyComponents) {
    component->IsReady.Changed().Subscribe(this, &TopBarCurrencySlotComponent::TryApplyTargetModel);
    component->AddButton().Clicked.Subscribe(this, [this] { AddButtonClicked.Raise(); });
    component->ApplyModel(nullptr);
  }
}

std::optional<CurrencyType> TopBarCurrencySlotComponent::CurrentCurrencyType() const {
  return Model ? std::optional(Model->CurrencyType) : std::nullopt;
}

void TopBarCurrencySlotComponent::TryApplyTargetModel() {
  // Two empty values are equal as well, so an empty slot stays at rest. This check also stops the
  // nested call that Hide causes by setting IsReady to false.
  if (!*Current().IsReady || Current().CurrentCurrencyType() == CurrentCurrencyType()) return;
  if (Current().IsShowing()) {
    Current().Hide();
    // With two counters and Energy on counter 0, a change to Diamonds hides counter 0, moves the
    // index to 1 and gives Diamonds to counter 1. From counter 1 the index wraps back to 0.
    _currentIndex = (_currentIndex + 1) % _currencyComponents->size();
  }
  Current().ApplyModel(Model);
}

void TopBarCurrencySlotComponent::SetShopButtonActiveOverride(bool active) {
  for (const auto& component : *_currencyComponents) component->SetShopButtonActiveOverride(active);
}

void TopBarCurrencySlotComponent::SetShopButtonsInteractable(bool interactable) {
  for (const auto& component : *_currencyComponents) component->AddButton().SetInteractable(interactable);
}

}  // namespace Plumtide::Scenes::Generic::UI::TopBar::Components
