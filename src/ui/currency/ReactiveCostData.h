#pragma once

#include <cstdint>
#include <memory>

#include "platform/reactive/ReactiveProperty.h"
#include "ui/currency/CurrencyType.h"

namespace Plumtide::Services::Clubhouse::Catalog::Domain {

/// How much of a currency the player holds, kept up to date by the inventory.
using LiveAmount = std::shared_ptr<const ReactiveProperty<std::int64_t>>;

class ReactiveCurrencyData : public Object {
 public:
  /// A currency that the inventory does not know has no live amount, and stays at 0.
  ReactiveCurrencyData(Domain::CurrencyType currencyType, LiveAmount amount);

  const ReactiveProperty<std::int64_t>& Amount() const { return *_amount; }
  /// Of the same class, and with the same values at this moment.
  virtual bool Equals(const ReactiveCurrencyData& other) const;

  const Domain::CurrencyType CurrencyType;

 private:
  LiveAmount _amount;
};

/// A fixed cost, held against the live amount of its currency.
class ReactiveCostData final : public ReactiveCurrencyData {
 public:
  ReactiveCostData(Domain::CurrencyType currencyType, LiveAmount availableAmount, std::int64_t cost);

  const ReactiveProperty<bool>& CanAfford() const { return _canAfford; }
  /// The progress towards the cost, from 0 to 1, before and after the amount's last change.
  const ReactiveProperty<float>& OldProgress() const { return _oldProgress; }
  const ReactiveProperty<float>& NewProgress() const { return _newProgress; }
  bool Equals(const ReactiveCurrencyData& other) const override;

  const std::int64_t Cost;

 private:
  float ProgressOf(std::int64_t amount) const;
  void OnAmountChanged(std::int64_t amount);

  ReactiveProperty<bool> _canAfford;
  ReactiveProperty<float> _oldProgress;
  ReactiveProperty<float> _newProgress;
};

}  // namespace Plumtide::Services::Clubhouse::Catalog::Domain
