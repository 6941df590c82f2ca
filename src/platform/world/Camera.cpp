#include "platform/world/Camera.h"

#include "platform/audio/AudioListener.h"
#include "platform/host/Screen.h"
#include "platform/world/WorldItem.h"

namespace Platform {

void Camera::Awake() {
  const Action refit(this, [this] { SetPosition(Position()); });
  Screen::Resized().Subscribe(refit);
  refit();
}

WorldItem& Camera::World() const { return static_cast<WorldItem&>(GetNode().Item()); }

Vector2 Camera::Position() const { return World().Center; }

void Camera::SetPosition(Vector2 position) {
  World().Look(position, OrthographicSize());
  AudioListener::SetPosition(position);
}

float Camera::OrthographicSize() const { return World().HalfHeight; }
void Camera::SetOrthographicSize(float size) { World().Look(Position(), std::max(size, 0.01f)); }

Rect Camera::View() const { return {ScreenToWorld({}), ScreenToWorld(Screen::Size()) - ScreenToWorld({})}; }

}  // namespace Platform
