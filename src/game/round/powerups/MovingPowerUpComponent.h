#pragma once

#include "engine/views/ComponentView.h"
#include "platform/widgets/Image.h"

namespace Plumtide::Scenes::Game {

/// The picture of a power-up on its way from the meter to the cell where it waits.
class MovingPowerUpComponent final : public Engine::Components::UI::ComponentView<Sprite> {
 public:
  /// To a world position, where it destroys itself.
  void MoveToTarget(Vector2 targetPosition, Action onArrive);

 private:
  void OnModelApplied(const Sprite& sprite) override { _picture->SetSprite(sprite); }

  Wired<Image> _picture{this, "picture"};
};

}  // namespace Plumtide::Scenes::Game
