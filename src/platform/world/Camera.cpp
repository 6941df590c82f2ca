/*
 * Serves two kinds of camera: on a `WorldItem` it reads the item's centre and half height and
 * changes them through `Look`; on other items it derives both from the screen's size and refuses
 * to move.
 */
#include "platform/world/Camera.h"

#include <stdexcept>

#include "platform/host/Screen.h"
#include "platform/world/WorldItem.h"

namespace Platform {
namespace {

std::vector<Ref<Camera>> enabledCameras;

}  // namespace

std::vector<Ref<Camera>> Camera::AllCameras() {
  std::erase(enabledCameras, nullptr);
  return enabledCameras;
}

void Camera::Awake() {
  // A canvas's camera must leave here, as `SetPosition` would throw for it.
  if (World() == nullptr) return;
  // Setting the unchanged position runs `Look` again, now for the new screen size.
  const Action refit(this, [this] { SetPosition(Position()); });
  Screen::Resized().Subscribe(refit);
  refit();
}

void Camera::OnEnable() { enabledCameras.emplace_back(this); }

void Camera::OnDisable() { std::erase(enabledCameras, Ref(this)); }

WorldItem* Camera::World() const { return qobject_cast<WorldItem*>(&GetNode().Item()); }

WorldItem& Camera::MovableWorld() const {
  WorldItem* world = World();
  if (world == nullptr) throw std::logic_error("The camera of a canvas stays where it is");
  return *world;
}

Vector2 Camera::Position() const {
  const WorldItem* world = World();
  return world != nullptr ? world->Center : ScreenToWorld(Screen::Size() / 2);
}

void Camera::SetPosition(Vector2 position) { MovableWorld().Look(position, OrthographicSize()); }

float Camera::OrthographicSize() const {
  const WorldItem* world = World();
  // A screen whose top maps to 0 and bottom to 10 gives 5.
  return world != nullptr ? world->HalfHeight : (ScreenToWorld({0, Screen::Size().Y}) - ScreenToWorld({})).Y / 2;
}

// Zero and negative sizes become 0.01.
void Camera::SetOrthographicSize(float size) { MovableWorld().Look(Position(), std::max(size, 0.01f)); }

Rect Camera::View() const { return {ScreenToWorld({}), ScreenToWorld(Screen::Size()) - ScreenToWorld({})}; }

}  // namespace Platform
