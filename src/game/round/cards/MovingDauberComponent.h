#pragma once

#include "platform/scene/Wired.h"

namespace Plumtide::Scenes::Game::UI::Card::CardCell::Components {

/// The dauber that flies to a cell when a power-up daubs it.
class MovingDauberComponent final : public Component {
 public:
  /// To a world position, where it destroys itself.
  void MoveToTarget(Vector2 targetPosition, Action onArrive);

 private:
  /// In world units a second.
  Wired<float> _speed{this, "speed", 10};
};

}  // namespace Plumtide::Scenes::Game::UI::Card::CardCell::Components
