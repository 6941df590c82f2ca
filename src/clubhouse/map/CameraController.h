#pragma once

#include <optional>
#include <set>

#include "clubhouse/map/CameraBounds.h"
#include "engine/views/SortingLayerMask.h"
#include "platform/input/Input.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/scene/Wired.h"
#include "platform/tweens/Tween.h"
#include "platform/world/Camera.h"
#include "platform/world/Collider.h"
#include "platform/world/Listener.h"

namespace CV::Framework::Core::WindowSystem::Factories {
class IWindowManagerFactory;
}  // namespace CV::Framework::Core::WindowSystem::Factories

namespace Plumtide::Scenes::Clubhouse {

/// The map's camera: a drag pans it and a pinch, or the mouse wheel, zooms it, both dampened, within its bounds.
class CameraController final : public Component {
 public:
  static constexpr float MinimumSize = 3;
  static constexpr float MaximumSize = 10;

  Ref<Platform::Camera> Camera() const;

  /// Once for each step of a drag.
  const Event<>& Moved() const { return _moved; }
  /// The camera has come to rest after the player moved it.
  const Event<>& StoppedMoving() const { return _stoppedMoving; }
  /// The ids of the town's areas that the view overlaps.
  const ReactiveProperty<std::set<int>>& TownAreasChanged() const { return _townAreasChanged; }
  /// Freezes the camera against the player.
  bool DisableMoveOverride = false;
  /// The present touch has moved the camera.
  bool HasDragged = false;

  /// To a point within the bounds, keeping the camera's zoom.
  Tween MoveCameraToPosition(Vector2 position, Seconds time, Action onComplete = {});
  /// Any size, not only those between the player's limits; at once for no time.
  void SetOrthograpicSize(float size, Seconds time);
  /// While false, the player cannot move the camera.
  void SetCameraMovableProperty(const ReactiveProperty<bool>& canMoveCamera);

  Vector2 GetPixelPositionForWorldPosition(Vector2 world) const;
  /// From the middle of the screen, in units of the canvas's reference resolution.
  static Vector2 GetCanvasPixelPositionForScreenPosition(Vector2 cameraPixelPosition);
  Vector2 GetCanvasPixelPositionForWorldPosition(Vector2 world) const;
  /// The world position of the UI over that screen point.
  static Vector2 GetCanvasPositionForCameraPixelPosition(Vector2 cameraPixelPosition);
  Vector2 GetCanvasWorldPositionForWorldPosition(Vector2 world) const;

  /// What the player's zoom is heading for.
  float RemainingScale() const { return _remainingScale; }

 private:
  void Awake() override;
  /// Hears the world from the camera in place of the UI, and begins to see the town's areas.
  void Initialize();
  void OnEnable() override;
  void OnDisable() override { _fingerEvents.Renew(); }
  void OnDestroy() override;
  void LateUpdate();
  std::vector<Finger> UsedFingers() const;
  bool Counts(const Finger& finger) const;
  void Drag(const std::vector<Finger>& fingers, float dampen);
  void Pinch(const std::vector<Finger>& fingers, float dampen);
  Vector2 Clamp(Vector2 position) const;
  void OnFingerUp(const Finger& finger);
  void FollowView();
  void OnAreaEntered(const Ref<Collider>& other, bool entered);

  Wired<CameraBounds> _cameraBounds{this, "cameraBounds"};
  Wired<float> _sensitivity{this, "sensitivity", 1};
  Wired<float> _dampening{this, "dampening", -1};
  Wired<float> _inertia{this, "inertia", 0};
  Wired<float> _minimumMoveDistanceForCall{this, "minimumMoveDistanceForCall", 1};
  Wired<float> _stopMovingCallThreshold{this, "stopMovingCallThreshold", 1};
  /// Fingers that came down on the UI of these layers never move the camera.
  Wired<std::optional<Engine::SortingLayerMask>> _cameraMoveSortingLayerMask{this, "cameraMoveSortingLayerMask",
                                                                             std::nullopt};
  Wired<Platform::Listener> _audioListener{this, "audioListener"};
  Wired<Collider> _collider{this, "collider"};
  /// They share position and size; the first is the main one.
  WiredList<Platform::Camera> _cameras{this, "cameras"};

  /// Without a window system there is no UI to take the ears from.
  InjectOptional<CV::Framework::Core::WindowSystem::Factories::IWindowManagerFactory> _windowManagerFactory;

  Vector2 _remainingDelta;
  float _remainingScale = 5;
  Tween _cameraMoveTween;
  Tween _cameraZoomTween;
  bool _canMoveCamera = true;
  Scope _canMoveSubscription{this};
  /// Where the last drag step was reported; none until the touch's first frame.
  std::optional<Vector2> _lastCalledFingerPosition;
  float _previousRemainingDeltaSquared = 0;
  /// The product of this frame's turns of the wheel, and where the last was.
  float _wheelScale = 1;
  Vector2 _wheelCentre;
  /// Those that were lifted in this frame still count in it; the input forgets them as they go.
  std::vector<Finger> _releasedThisFrame;
  Scope _fingerEvents{this};
  Event<> _moved;
  Event<> _stoppedMoving;
  std::set<int> _currentAreas;
  ReactiveProperty<std::set<int>> _townAreasChanged;
};

}  // namespace Plumtide::Scenes::Clubhouse
