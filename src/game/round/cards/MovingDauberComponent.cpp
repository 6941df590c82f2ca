/*
 * Fades a dauber in over 250 milliseconds while it flies to its target at an even speed, then runs
 * the caller's callback before it destroys its own node.
 */
#include "game/round/cards/MovingDauberComponent.h"

#include "platform/animation/Tweens.h"

namespace Plumtide::Scenes::Game::UI::Card::CardCell::Components {

void MovingDauberComponent::MoveToTarget(Vector2 targetPosition, Action onArrive) {
  const auto arrive = [this, onArrive] {
    onArrive();
    GetNode().Destroy();
  };
  GetNode().SetAlpha(0);
  Tweens::Fade(GetNode(), 1, 250ms);
  Tweens::Move(GetNode(), targetPosition, 1s).SetSpeed(*_speed).SetEase(Ease::Linear).OnComplete({this, arrive});
}

}  // namespace Plumtide::Scenes::Game::UI::Card::CardCell::Components
