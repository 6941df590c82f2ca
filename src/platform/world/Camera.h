#pragma once

#include "platform/scene/Component.h"

namespace Platform {

class WorldItem;

/// The handle of a `World`: the orthographic camera through which it fills the screen.
class Camera final : public Component {
 public:
  /// The world point in the middle of the screen.
  Vector2 Position() const;
  void SetPosition(Vector2 position);
  /// Half the height of the view, in world units.
  float OrthographicSize() const;
  void SetOrthographicSize(float size);

  Vector2 WorldToScreen(Vector2 world) const { return GetNode().WorldToScreen(world); }
  Vector2 ScreenToWorld(Vector2 screen) const { return GetNode().ScreenToWorld(screen); }
  /// The part of the world that is on screen.
  Rect View() const;

 private:
  void Awake() override;
  WorldItem& World() const;
};

}  // namespace Platform
