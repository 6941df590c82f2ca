/*
 * Keeps a cost's affordability and progress in step with the live amount of its currency. The base
 * holds the shared amount, and the cost subscribes to it on construction and derives its own
 * properties from each value it is given.
 */
#include "ui/currency/ReactiveCostData.h"

#include <algorithm>
#include <typeinfo>

namespace Plumtide::Services::Clubhouse::Catalog::Domain {

// A property of its own stands in for a missing one, so that _amount is never null and Amount()
// can dereference it.
ReactiveCurrencyData::ReactiveCurrencyData(Domain::CurrencyType currencyType, LiveAmount amount)
    : CurrencyType(currencyType),
      _amount(amount ? std::move(amount) : std::make_shared<ReactiveProperty<std::int64_t>>()) {}

bool ReactiveCurrencyData::Equals(const ReactiveCurrencyData& other) const {
  return typeid(*this) == typeid(other) && CurrencyType == other.CurrencyType && *Amount() == *other.Amount();
}

// Cost is declared before the progress and so is set first, which ProgressOf relies on here.
ReactiveCostData::ReactiveCostData(Domain::CurrencyType currencyType, LiveAmount availableAmount, std::int64_t cost)
    : ReactiveCurrencyData(currencyType, std::move(availableAmount)), Cost(cost), _newProgress(ProgressOf(*Amount())) {
  Amount().Subscribe(this, &ReactiveCostData::OnAmountChanged);
}

bool ReactiveCostData::Equals(const ReactiveCurrencyData& other) const {
  if (!ReactiveCurrencyData::Equals(other)) return false;
  // The base has just compared the exact classes, without which this cast would not be valid.
  const auto& cost = static_cast<const ReactiveCostData&>(other);
  return Cost == cost.Cost && *_oldProgress == *cost._oldProgress && *_newProgress == *cost._newProgress;
}

float ReactiveCostData::ProgressOf(std::int64_t amount) const {
  // Avoids a division by zero: a cost of 0 is fully reached unless the amount is negative.
  if (Cost == 0) return amount >= 0 ? 1 : 0;
  // 30 of 120 gives 0.25, and 150 of 120 stays at 1.
  return std::clamp(static_cast<float>(amount) / static_cast<float>(Cost), 0.0f, 1.0f);
}

void ReactiveCostData::OnAmountChanged(std::int64_t amount) {
  // Those who watch the new progress find the other two up to date.
  _canAfford = amount >= Cost;
  // Has to come before the new progress is overwritten. At a cost of 100, a change from 20 to 50
  // leaves 0.2 as the old and 0.5 as the new progress.
  _oldProgress = *_newProgress;
  _newProgress = ProgressOf(amount);
}

}  // namespace Plumtide::Services::Clubhouse::Catalog::Domain
