/*
 * Puts live amounts on the screen, alone or beside a cost. The base handles the subscription, the
 * tweens and the sprite, and calls SetAmountText for each number to be shown, so a derived view
 * decides only how a number looks. The count and the punch work independently of each other, and
 * both are off unless the template turns them on.
 */
#pragma once

#include <memory>
#include <optional>

#include "engine/views/ComponentView.h"
#include "platform/tweens/Tween.h"
#include "ui/currency/CurrencyDisplay.h"
#include "ui/currency/ReactiveCostData.h"

namespace Plumtide::Engine::Components::UI::CurrencyComponents {

using Services::Clubhouse::Catalog::Domain::CurrencyType;
using Services::Clubhouse::Catalog::Domain::ReactiveCostData;
using Services::Clubhouse::Catalog::Domain::ReactiveCurrencyData;

/// Shows a live amount with its currency's sprite. A template can have it count to each new amount (`changeSmooth`)
/// and punch when it grows (`scaleOnIncrease`).
template <class TData>
class ReactiveCurrencyViewBase : public Components::UI::ComponentView<std::shared_ptr<TData>> {
 public:
  /// The currency whose sprite was asked for last.
  std::optional<CurrencyType> CurrentCurrencyType() const { return _currentCurrencyType; }

 protected:
  explicit ReactiveCurrencyViewBase(const char* amountTemplate) : Display(this, amountTemplate) {}

  void OnModelApplied(const std::shared_ptr<TData>& model) override;
  void OnModelUnset() override;
  void OnNullModel() override;
  void OnDestroyEvent() override;
  // Called for each step of a count and not just for its last number, so an override should stay
  // cheap. The amount's label is there by then, as OnModelApplied subscribes only if it is wired.
  virtual void SetAmountText(std::int64_t newAmount) { Display.ShowAmount(Display.GetFormattedAmount(newAmount)); }
  // SetAmount is private, so an override has to call this one for the text and _previousAmount to
  // move together.
  virtual void OnAmountChanged(std::int64_t newAmount);

  CurrencyDisplay Display;

 private:
  void SetAmount(std::int64_t newAmount);
  Task<> ShowSprite(CurrencyType currency);

  Wired<Node> _currencyInfoContainer{this, "currencyInfoContainer", nullptr};
  Wired<bool> _scaleOnIncrease{this, "scaleOnIncrease", false};
  Wired<Node> _scaleTransform{this, "scaleTransform", nullptr};
  // The strength of the punch, the same on both axes.
  Wired<float> _scaleAmount{this, "scaleAmount", 0.1f};
  Wired<bool> _changeSmooth{this, "changeSmooth", false};
  // Matters only with changeSmooth on. The punch has a fixed time of its own.
  Wired<Seconds> _changeTime{this, "changeTime", 500ms};
  // Writes to the label through this view, so it is killed when the model is unset as well as when
  // the view is destroyed.
  Tween _amountTween;
  // Moves only a node and reads no model, so it may run on when the model is unset. It is killed
  // on destruction.
  Tween _scaleTween;
  /// The amount on the screen.
  std::int64_t _previousAmount = 0;
  // Empty before the first model and after a null one, so that the next currency counts as new
  // whatever it is.
  std::optional<CurrencyType> _currentCurrencyType;
};

// The member bodies are in the .cpp file, which instantiates these two models. A view on another
// model would not link without a line there.
extern template class ReactiveCurrencyViewBase<ReactiveCurrencyData>;
extern template class ReactiveCurrencyViewBase<ReactiveCostData>;

class ReactiveCurrencyView : public ReactiveCurrencyViewBase<ReactiveCurrencyData> {
 public:
  ReactiveCurrencyView() : ReactiveCurrencyViewBase("{0}") {}
};

/// Shows a live "available/cost", in red or green.
class ReactiveCostView : public ReactiveCurrencyViewBase<ReactiveCostData> {
 public:
  ReactiveCostView() : ReactiveCurrencyViewBase("{0}/{1}") {}

 protected:
  void SetAmountText(std::int64_t newAmount) override;

 private:
  // Chooses how affordability is shown: the two materials are used only when this is on, and the
  // colours only when it is off.
  Wired<bool> _useMaterials{this, "useMaterials", false};
  AffordabilityColors _colors{this};
  Wired<FontMaterial> _redMaterial{this, "redMaterial", {}};
  Wired<FontMaterial> _greenMaterial{this, "greenMaterial", {}};
};

}  // namespace Plumtide::Engine::Components::UI::CurrencyComponents
