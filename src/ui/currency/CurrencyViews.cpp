/*
 * Registers the concrete currency and reward views under one call.
 */
#include "ui/currency/CurrencyViews.h"

#include "platform/scene/ViewTypes.h"
#include "ui/currency/CurrencyComponentView.h"
#include "ui/currency/ReactiveCurrencyView.h"
#include "ui/currency/RewardComponentView.h"

namespace Plumtide::Engine {

void RegisterCurrencyViews() {
  using namespace Components::UI::CurrencyComponents;
  // The two view bases are class templates that exist to be derived from, so only their concrete
  // views are listed. A new view has to be added here.
  ViewTypes::Register<CostComponentView, CurrencyComponentView, ReactiveCostView, ReactiveCurrencyView,
                      Components::UI::RewardComponents::RewardComponentView>();
}

}  // namespace Plumtide::Engine
