/*
 * Gives a plain amount and a cost their views on top of one shared template. The base checks which
 * parts are wired and then calls the virtual steps for title and amount, so a derived view changes
 * only the step that differs. Each view hands its default amount template up through the
 * constructor.
 */
#pragma once

#include <optional>

#include "engine/views/ComponentView.h"
#include "ui/currency/CurrencyData.h"
#include "ui/currency/CurrencyDisplay.h"

namespace Plumtide::Engine::Components::UI::CurrencyComponents {

using Services::Clubhouse::Catalog::Domain::CostData;
using Services::Clubhouse::Catalog::Domain::CurrencyData;

/// Shows a fixed amount with its currency's name and sprite.
template <class TData>
class CurrencyComponentViewBase : public Components::UI::ComponentView<std::optional<TData>> {
 public:
  // Empty where the view's template has no such label, so the caller has to check it.
  Ref<Label> AmountText() const { return Display.CurrencyAmount; }

 protected:
  explicit CurrencyComponentViewBase(const char* amountTemplate) : Display(this, amountTemplate) {}

  void OnModelApplied(const std::optional<TData>& model) override;
  void OnNullModel() override;
  virtual void SetTitle();
  // Runs only after OnModelApplied has found the amount's label, which an override can rely on.
  virtual void ShowAmount() { Display.ShowAmount(Display.GetFormattedAmount(GetAmount())); }
  virtual int GetAmount() const { return this->Model->Amount; }

  CurrencyDisplay Display;

 private:
  Task<> ShowSprite(Services::Clubhouse::Catalog::Domain::CurrencyType currency);

  // Takes the localized name of the currency at "{0}", so that "{0}:" adds a colon to it.
  Wired<std::string> _titleFormat{this, "titleFormat", "{0}"};
};

extern template class CurrencyComponentViewBase<CurrencyData>;
extern template class CurrencyComponentViewBase<CostData>;

class CurrencyComponentView : public CurrencyComponentViewBase<CurrencyData> {
 public:
  CurrencyComponentView() : CurrencyComponentViewBase("{0}") {}
};

/// Shows "available/needed", with the first in red or green. Its amount's label must be `rich`.
class CostComponentView : public CurrencyComponentViewBase<CostData> {
 public:
  CostComponentView() : CurrencyComponentViewBase("{0}/{1}") {}

 protected:
  void ShowAmount() override;

 private:
  AffordabilityColors _colors{this};
};

}  // namespace Plumtide::Engine::Components::UI::CurrencyComponents
