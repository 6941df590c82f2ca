#pragma once

#include "platform/core/Object.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Plumtide::Scenes::Game {

/// What one bag holds. Its total follows the round's multiplier, which it shares.
class RewardBagModel final : public Object, public IDisposable {
 public:
  /// The multiplier must outlive the model.
  explicit RewardBagModel(const ReactiveProperty<int>& multiplier) : Multiplier(multiplier) {
    SubscribeToAll({_totals, [this] { _total = *Amount * static_cast<float>(*Multiplier); }}, Amount, Multiplier);
  }

  void Dispose() override { _totals.End(); }

  const ReactiveProperty<float>& Total() const { return _total; }

  ReactiveProperty<float> Amount;
  const ReactiveProperty<int>& Multiplier;

 private:
  ReactiveProperty<float> _total;
  Scope _totals{this};
};

}  // namespace Plumtide::Scenes::Game
