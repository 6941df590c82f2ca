#include "clubhouse/map/CameraController.h"

#include <algorithm>
#include <cmath>

#include "clubhouse/map/CameraBounds.h"
#include "clubhouse/townmap/TownSections.h"
#include "framework/core/windows/IWindowManagerFactory.h"
#include "platform/host/Screen.h"
#include "platform/widgets/Canvas.h"
#include "platform/world/Camera.h"
#include "platform/world/Collider.h"

namespace Plumtide::Scenes::Clubhouse {
namespace {

/// The canvas's reference resolution.
constexpr Vector2 ReferenceResolution{1920, 1080};
/// The UI's world unit is a tenth of the screen's height.
constexpr float UiUnitsPerScreen = 10;

}  // namespace

Ref<Platform::Camera> CameraController::Camera() const {
  return _cameras->empty() ? Ref<Platform::Camera>() : _cameras->front();
}

void CameraController::Awake() {
  if (const auto camera = Camera()) _remainingScale = camera->OrthographicSize();
  EachFrame(Phase::LateUpdate, {this, &CameraController::LateUpdate});
  Input::Pinched().Subscribe(this, [this](float spread, Vector2 centre) {
    // Fingers pinch by themselves; this is the wheel.
    if (!Input::Fingers().empty()) return;
    _wheelScale *= spread;
    _wheelCentre = centre;
  });
  _collider->TriggerEntered.Subscribe(this, [this](const Ref<Collider>& other) { OnAreaEntered(other, true); });
  _collider->TriggerExited.Subscribe(this, [this](const Ref<Collider>& other) { OnAreaEntered(other, false); });
  // The camera starts where the scene puts this node.
  if (const auto camera = Camera()) camera->SetPosition(Clamp(GetNode().Position()));
  FollowView();
  Initialize();
}

void CameraController::Initialize() {
  if (_windowManagerFactory) {
    if (const Ref<Canvas> canvas = _windowManagerFactory->GetMainCanvas()) {
      if (const Ref<Platform::Listener> ui = canvas->GetNode().GetComponent<Platform::Listener>()) {
        ui->SetEnabled(false);
      }
    }
  }
  if (_audioListener) _audioListener->SetEnabled(true);
  _collider->SetEnabled(true);
}

void CameraController::OnEnable() {
  Input::FingerDown().Subscribe(_fingerEvents, [this](const Finger&) {
    HasDragged = false;
    // A new touch reports its drag from where it is in its first frame.
    _lastCalledFingerPosition.reset();
  });
  Input::FingerUp().Subscribe(_fingerEvents, [this](const Finger& finger) {
    _releasedThisFrame.push_back(finger);
    OnFingerUp(finger);
  });
}

void CameraController::OnDestroy() {
  _cameraMoveTween.Kill();
  _cameraZoomTween.Kill();
}

void CameraController::LateUpdate() {
  const auto camera = Camera();
  const std::vector<Finger> released = _releasedThisFrame;
  _releasedThisFrame.clear();
  if (!camera || !_canMoveCamera || DisableMoveOverride) {
    _wheelScale = 1;
    return;
  }

  std::vector<Finger> fingers = UsedFingers();
  for (const Finger& finger : released) {
    // A finger lifted and put down again within the frame is down as a new touch, and no second finger to pinch with.
    const bool downAgain = std::ranges::any_of(fingers, [&](const Finger& down) { return down.Id == finger.Id; });
    if (Counts(finger) && !downAgain) fingers.push_back(finger);
  }
  const float dt = Time::DeltaSeconds();
  const float dampen = *_dampening < 0 ? 1 : 1 - std::exp(-*_dampening * dt);

  Drag(fingers, dampen);
  Pinch(fingers, dampen);
  _wheelScale = 1;
  FollowView();
}

std::vector<Finger> CameraController::UsedFingers() const {
  std::vector<Finger> used;
  for (const Finger& finger : Input::Fingers()) {
    if (Counts(finger)) used.push_back(finger);
  }
  return used;
}

bool CameraController::Counts(const Finger& finger) const {
  if (!finger.StartedOverGui) return true;
  return _cameraMoveSortingLayerMask->has_value() &&
         !(*_cameraMoveSortingLayerMask)->IsBitPositionSet(finger.SortingLayerStartedOn);
}

void CameraController::Drag(const std::vector<Finger>& fingers, float dampen) {
  const auto camera = Camera();
  const float dt = Time::DeltaSeconds();
  const Vector2 before = Input::LastScreenCentre(fingers);
  const Vector2 now = Input::ScreenCentre(fingers);
  const Vector2 delta = fingers.empty() ? Vector2{} : camera->ScreenToWorld(now) - camera->ScreenToWorld(before);

  if (fingers.size() == 1) {
    const Finger& finger = fingers.front();
    if (!_lastCalledFingerPosition) {
      _lastCalledFingerPosition = now;
    } else {
      const Vector2 swipe = (*_lastCalledFingerPosition - now) * Input::ScalingFactor();
      if (swipe.LengthSquared() >= *_minimumMoveDistanceForCall * *_minimumMoveDistanceForCall && !finger.Tap) {
        HasDragged = true;
        _lastCalledFingerPosition = now;
        _cameraMoveTween.Kill();
        _moved.Raise();
      }
    }
  }

  const Vector2 start = camera->Position();
  _remainingDelta = _remainingDelta - delta * *_sensitivity;
  if (fingers.empty() && *_inertia > 0 && *_dampening > 0) {
    _remainingDelta = _remainingDelta * (1 + *_inertia * *_dampening * dt);
  }
  const Vector2 remaining = _remainingDelta * (1 - Clamp01(dampen));
  camera->SetPosition(Clamp(start + _remainingDelta - remaining));
  _remainingDelta = remaining;

  const float squared = _remainingDelta.LengthSquared();
  if (squared < _previousRemainingDeltaSquared && _previousRemainingDeltaSquared > *_stopMovingCallThreshold &&
      squared <= *_stopMovingCallThreshold && fingers.empty()) {
    _stoppedMoving.Raise();
  }
  _previousRemainingDeltaSquared = squared;
}

void CameraController::Pinch(const std::vector<Finger>& fingers, float dampen) {
  const auto camera = Camera();
  const float size = camera->OrthographicSize();
  float target = _remainingScale;
  if (_cameraZoomTween.IsActive()) {
    _remainingScale = size;
    return;
  }

  // Two fingers, or the wheel on a desktop, which has none.
  const float ratio = fingers.size() >= 2 ? 1 / Input::PinchScale(fingers) : fingers.empty() ? 1 / _wheelScale : 1;
  float current = size;
  if (ratio != 1) {
    const Vector2 middle = fingers.size() >= 2 ? Input::ScreenCentre(fingers) : _wheelCentre;
    const Vector2 view = camera->WorldToScreen(camera->Position());
    const Vector2 anchor = camera->ScreenToWorld(middle + (view - middle) * ratio);
    for (const Ref<Platform::Camera>& each : *_cameras) each->SetOrthographicSize(ratio * size);
    camera->SetPosition(anchor);
    target += (ratio - 1) * size;
    current = ratio * size;
  }
  const float heading = target + Clamp01(dampen) * (current - target);
  const float settled = std::clamp(size + target - heading, MinimumSize, MaximumSize);
  for (const Ref<Platform::Camera>& each : *_cameras) each->SetOrthographicSize(settled);
  _remainingScale = heading;
  camera->SetPosition(Clamp(camera->Position()));
}

Vector2 CameraController::Clamp(Vector2 position) const {
  const auto camera = Camera();
  if (!camera || !_cameraBounds) return position;
  const Rect bounds = _cameraBounds->BoundsRect();
  const float halfHeight = camera->OrthographicSize();
  const float halfWidth = halfHeight * Screen::Size().X / std::max(1.0f, Screen::Size().Y);
  const auto clamp = [](float value, float min, float max) { return value < min ? min : value > max ? max : value; };
  return {clamp(position.X, bounds.Min.X + halfWidth, bounds.Max().X - halfWidth),
          clamp(position.Y, bounds.Min.Y + halfHeight, bounds.Max().Y - halfHeight)};
}

void CameraController::OnFingerUp(const Finger& finger) {
  // A finger that came down on UI of a layer that may not move the camera still ends a gesture; others on UI do not.
  const bool inMask = _cameraMoveSortingLayerMask->has_value() &&
                      (*_cameraMoveSortingLayerMask)->IsBitPositionSet(finger.SortingLayerStartedOn);
  if (finger.StartedOverGui && !inMask) return;
  if (finger.Age() <= Finger::TapTime) return;
  if (!_cameraMoveTween.IsActive() && _previousRemainingDeltaSquared <= *_stopMovingCallThreshold) {
    _stoppedMoving.Raise();
  }
}

Tween CameraController::MoveCameraToPosition(Vector2 position, Seconds time, Action onComplete) {
  _cameraMoveTween.Kill();
  const auto camera = Camera();
  if (!camera) return {};
  // Clamped in every step too, as a zoom that runs beside the move changes how far the camera may go.
  _cameraMoveTween = Tween::To<Vector2>({this, [this] { return Camera()->Position(); }},
                                        {this, [this](const Vector2& at) { Camera()->SetPosition(Clamp(at)); }},
                                        Clamp(position), time);
  if (onComplete) _cameraMoveTween.OnComplete(std::move(onComplete));
  return _cameraMoveTween;
}

void CameraController::SetOrthograpicSize(float size, Seconds time) {
  _cameraZoomTween.Kill();
  const auto camera = Camera();
  if (!camera) return;
  if (time <= Seconds::zero()) {
    camera->SetOrthographicSize(size);
    return;
  }
  // The player's zoom heads for wherever the tween is, also while the camera is frozen and no pinch step runs, or
  // it would pull the camera back to where it was once it thaws.
  _cameraZoomTween = Tween::To<float>({this, [this] { return Camera()->OrthographicSize(); }},
                                      {this,
                                       [this](const float& at) {
                                         for (const Ref<Platform::Camera>& each : *_cameras) {
                                           each->SetOrthographicSize(at);
                                         }
                                         _remainingScale = at;
                                       }},
                                      size, time);
}

void CameraController::SetCameraMovableProperty(const ReactiveProperty<bool>& canMoveCamera) {
  _canMoveSubscription.Renew();
  canMoveCamera.Subscribe(_canMoveSubscription, [this](bool canMove) { _canMoveCamera = canMove; });
}

Vector2 CameraController::GetPixelPositionForWorldPosition(Vector2 world) const {
  const auto camera = Camera();
  return camera ? camera->WorldToScreen(world) : Vector2{};
}

Vector2 CameraController::GetCanvasPixelPositionForScreenPosition(Vector2 cameraPixelPosition) {
  const Vector2 screen = Screen::Size();
  return {cameraPixelPosition.X / screen.X * ReferenceResolution.X - ReferenceResolution.X / 2,
          cameraPixelPosition.Y / screen.Y * ReferenceResolution.Y - ReferenceResolution.Y / 2};
}

Vector2 CameraController::GetCanvasPixelPositionForWorldPosition(Vector2 world) const {
  return GetCanvasPixelPositionForScreenPosition(GetPixelPositionForWorldPosition(world));
}

Vector2 CameraController::GetCanvasPositionForCameraPixelPosition(Vector2 cameraPixelPosition) {
  const Vector2 screen = Screen::Size();
  return (cameraPixelPosition - screen / 2) * (UiUnitsPerScreen / std::max(1.0f, screen.Y));
}

Vector2 CameraController::GetCanvasWorldPositionForWorldPosition(Vector2 world) const {
  return GetCanvasPositionForCameraPixelPosition(GetPixelPositionForWorldPosition(world));
}

void CameraController::FollowView() {
  const auto camera = Camera();
  if (!camera) return;
  // The trigger, as small as the scene makes it, stands at the middle of what the camera sees: the player is where the
  // camera looks. The places of the town lie closer together than a wide screen is wide, so that a trigger as large as
  // the view would take the player to be in a place and in the neighbours at its edges at once.
  _collider->GetNode().SetPosition(camera->View().Center());
}

void CameraController::OnAreaEntered(const Ref<Collider>& other, bool entered) {
  if (!other) return;
  // The area's collider may lie on the area's own node or just below it.
  Ref<UI::Town::TownAreaComponent> area = other->GetNode().GetComponent<UI::Town::TownAreaComponent>();
  if (const Ref<Node> parent = other->GetNode().Parent(); !area && parent) {
    area = parent->GetComponent<UI::Town::TownAreaComponent>();
  }
  if (!area) return;
  const bool changed = entered ? _currentAreas.insert(area->AreaId()).second : _currentAreas.erase(area->AreaId()) > 0;
  if (changed) _townAreasChanged = _currentAreas;
}

}  // namespace Plumtide::Scenes::Clubhouse
