#include "ui/currency/CurrencyViews.h"

#include "platform/scene/ViewTypes.h"
#include "ui/currency/CurrencyComponentView.h"
#include "ui/currency/ReactiveCurrencyView.h"
#include "ui/currency/RewardComponentView.h"

namespace Plumtide::Engine {

void RegisterCurrencyViews() {
  ViewTypes::Register<CostComponentView, CurrencyComponentView, ReactiveCostView, ReactiveCurrencyView,
                      RewardComponentView>();
}

}  // namespace Plumtide::Engine
