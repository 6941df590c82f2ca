/*
 * Follows a live amount and keeps a view's text, sprite and animations in step with it. Applying a
 * model subscribes to its amount, and a change then either jumps or counts to the new value. Both
 * ways end in SetAmount, which writes the text and remembers what is on the screen. That
 * remembered amount tells whether a change is a rise, and is where the next count starts.
 */
#include "ui/currency/ReactiveCurrencyView.h"

#include "engine/extensions/Extensions.h"
#include "platform/animation/Tweens.h"

using Plumtide::Engine::Core::Extensions::ReactivePropertyExtensions::InitialFunctionOnSubscribe;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;
using Plumtide::Services::Clubhouse::Catalog::Domain::ReactiveCostData;
using Plumtide::Services::Clubhouse::Catalog::Domain::ReactiveCurrencyData;

namespace Plumtide::Engine::Components::UI::CurrencyComponents {
namespace {

constexpr Seconds PunchTime = 200ms;

}  // namespace

template <class TData>
void ReactiveCurrencyViewBase<TData>::OnModelApplied(const std::shared_ptr<TData>& model) {
  if (_currencyInfoContainer) _currencyInfoContainer->SetActive(true);
  if (Display.CurrencyTitle) Display.CurrencyTitle->SetText(EnumName(model->CurrencyType));
  if (Display.CurrencyAmount) {
    // The first function sets the amount outright, while the one given to Subscribe goes through
    // OnAmountChanged and may count or punch.
    InitialFunctionOnSubscribe(model->Amount(), [this](std::int64_t amount) {
      SetAmount(amount);
    }).Subscribe(this->ModelSubscriptions, [this](std::int64_t amount) { OnAmountChanged(amount); });
  }
  // A new model of the same currency keeps the sprite and loads nothing.
  if (_currentCurrencyType == model->CurrencyType) return;
  // Set before the load starts, since ShowSprite compares its currency with this one when the
  // sprite arrives.
  _currentCurrencyType = model->CurrencyType;
  if (Display.CurrencyImage) ShowSprite(model->CurrencyType);
}

template <class TData>
void ReactiveCurrencyViewBase<TData>::OnModelUnset() {
  Components::UI::ComponentView<std::shared_ptr<TData>>::OnModelUnset();
  // A count still running would go on writing the old model's amounts, and the cost view reads
  // Model at each step.
  _amountTween.Kill();
}

template <class TData>
void ReactiveCurrencyViewBase<TData>::OnNullModel() {
  // Lets the next model load its sprite even if its currency is the same as before, and makes a
  // load still under way drop its result.
  _currentCurrencyType.reset();
  if (_currencyInfoContainer) _currencyInfoContainer->SetActive(false);
}

template <class TData>
void ReactiveCurrencyViewBase<TData>::OnDestroyEvent() {
  Components::UI::ComponentView<std::shared_ptr<TData>>::OnDestroyEvent();
  _scaleTween.Kill();
  _amountTween.Kill();
}

template <class TData>
void ReactiveCurrencyViewBase<TData>::OnAmountChanged(std::int64_t newAmount) {
  if (*_scaleOnIncrease && _scaleTransform && _previousAmount < newAmount) {
    // Brings the last punch to its end, so that a second quick rise does not start from a
    // half-punched scale.
    _scaleTween.Complete();
    _scaleTween = Tweens::PunchScale(*_scaleTransform, {*_scaleAmount, *_scaleAmount}, PunchTime);
  }
  // Stopped before either way below writes, or the older count would overwrite the new amount.
  _amountTween.Kill();
  if (!*_changeSmooth) return SetAmount(newAmount);

  // The start is copied, because SetAmount moves _previousAmount at each step. From 100 to 200, a
  // progress of 0.25 shows 125, and if the amount then changes again, the next count starts from
  // 125.
  const auto count = [this, from = _previousAmount, newAmount](double progress) {
    SetAmount(from + std::llround(static_cast<double>(newAmount - from) * progress));
  };
  // The last call sets the exact amount, whatever the steps were rounded to.
  _amountTween = Tween(this, *_changeTime, {this, count}).OnComplete({this, [=, this] { SetAmount(newAmount); }});
}

template <class TData>
void ReactiveCurrencyViewBase<TData>::SetAmount(std::int64_t newAmount) {
  SetAmountText(newAmount);
  _previousAmount = newAmount;
}

template <class TData>
Task<> ReactiveCurrencyViewBase<TData>::ShowSprite(CurrencyType currency) {
  const Sprite sprite = co_await LoadCurrencySprite(currency);
  // The currency may have changed or gone during the wait, and a late sprite must not replace the
  // newer one.
  if (_currentCurrencyType == currency) Display.CurrencyImage->SetSprite(sprite);
}

template class ReactiveCurrencyViewBase<ReactiveCurrencyData>;
template class ReactiveCurrencyViewBase<ReactiveCostData>;

void ReactiveCostView::SetAmountText(std::int64_t newAmount) {
  // The flag belongs to the live amount and not to newAmount. In a smooth count from 0 to 100 at a
  // cost of 50, the text is already green while it still reads 10.
  const bool canAfford = *Model->CanAfford();
  if (*_useMaterials) {
    Display.CurrencyAmount->SetMaterial(canAfford ? *_greenMaterial : *_redMaterial);
  } else {
    Display.CurrencyAmount->SetColor(_colors.For(canAfford));
  }
  Display.ShowAmount(Display.GetFormattedAmount(newAmount), Display.GetFormattedAmount(Model->Cost));
}

}  // namespace Plumtide::Engine::Components::UI::CurrencyComponents
