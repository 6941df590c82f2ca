#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace Platform {

class WorldItem;

/// The handle of the orthographic camera of a `World`, through which it fills the screen, or of a `ScreenCanvas`,
/// whose camera shows the UI's world units and stays where it is.
class Camera final : public Component {
 public:
  /// Those that are enabled, in the order in which they were enabled.
  static std::vector<Ref<Camera>> AllCameras();

  /// The world point in the middle of the screen.
  Vector2 Position() const;
  /// Only a world's camera moves and zooms; a canvas's throws.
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
  void OnEnable() override;
  void OnDisable() override;
  /// Null for a canvas's camera.
  WorldItem* World() const;
  WorldItem& MovableWorld() const;
};

}  // namespace Platform
