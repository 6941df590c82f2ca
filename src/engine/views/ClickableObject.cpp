/*
 * Turns a finger's press and release into one click by remembering the ids of the fingers that
 * went down on the collider.
 */
#include "engine/views/ClickableObject.h"

#include "platform/input/Input.h"
#include "platform/world/Collider.h"

namespace Plumtide::Engine::Components {

void ClickableObject::Awake() {
  Input::FingerDown().Subscribe(this, &ClickableObject::OnFingerDown);
  Input::FingerUp().Subscribe(this, &ClickableObject::OnFingerUp);
}

void ClickableObject::OnFingerDown(const Finger& finger) {
  if (!IsActiveAndEnabled() || finger.StartedOverGui) return;
  const auto hits = Collider::OverlapPoint(GetNode().ScreenToWorld(finger.ScreenPosition));
  // Being among the hits is enough, whatever else lies at that point.
  if (std::ranges::count(hits, GetNode().GetComponentInChildren<Collider>()) > 0) _pressingFingers.insert(finger.Id);
}

void ClickableObject::OnFingerUp(const Finger& finger) {
  // The finger may be lifted anywhere.
  if (_pressingFingers.erase(finger.Id) > 0) ObjectClicked.Raise();
}

}  // namespace Plumtide::Engine::Components
