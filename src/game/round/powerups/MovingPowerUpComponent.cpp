/*
 * Fades a node in while it flies to a target, then reports the arrival and destroys the node.
 */
#include "game/round/powerups/MovingPowerUpComponent.h"

#include "platform/animation/Tweens.h"

namespace Plumtide::Scenes::Game {
namespace {

constexpr Seconds FadeInTime = 250ms;
constexpr Seconds FlightTime = 2s;

}  // namespace

void MovingPowerUpComponent::MoveToTarget(Vector2 targetPosition, Action onArrive) {
  const auto arrive = [this, onArrive] {
    // The callback runs first, while the node still exists.
    if (onArrive) onArrive();
    GetNode().Destroy();
  };
  GetNode().SetAlpha(0);
  Tweens::Fade(GetNode(), 1, FadeInTime);
  Tweens::Move(GetNode(), targetPosition, FlightTime).SetEase(Ease::InOutQuad).OnComplete({this, arrive});
}

}  // namespace Plumtide::Scenes::Game
