#pragma once

#include <cstdint>

#include "platform/core/Object.h"
#include "platform/math/Geometry.h"

namespace Platform {
class Node;
}

namespace Plumtide::Scenes::Game {

/// The bags on the round's screen that the won rewards fly into, one for each kind of reward. A reward id is a
/// currency; the bag of currency None takes every kind that has no bag of its own.
class IRewardBagManager {
 public:
  virtual ~IRewardBagManager() = default;

  /// The picture of the multiplier, where a double-rewards power-up flies to.
  virtual Ref<Node> MultiplierTransform() const = 0;
  virtual void AddReward(std::int64_t rewardId, float amount) = 0;
  virtual void ActivateRewardBag(std::int64_t rewardId) = 0;
  /// In the world: the bag, or the place that it will take once it has appeared.
  virtual Vector2 GetBagPositionForCollectibleId(std::int64_t rewardId) const = 0;
  /// Shows the multiplier when it is above 1.
  virtual void ApplyNewRewardMultiplier(int multiplier) = 0;
};

}  // namespace Plumtide::Scenes::Game
