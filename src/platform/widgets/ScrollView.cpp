/*
 * Links the handle to its scrolling item: passes on its signals as events, measures the drag's
 * velocity once a frame in game time, and converts between offsets and normalized positions.
 */
#include "platform/widgets/ScrollView.h"

namespace Platform {

void ScrollView::Awake() {
  Forward("contentXChanged", Scrolled);
  Forward("contentYChanged", Scrolled);
  On("dragStarted", {this, &ScrollView::BeginDrag});
  On("dragEnded", {this, &ScrollView::EndDrag});
}

void ScrollView::BeginDrag() {
  // The state is reset before DragStarted is raised, so that listeners see the new drag with no
  // velocity.
  _offsetBeforeDrag = _lastOffset = Offset();
  _velocity = {};
  FrameLoop::On(Phase::LateUpdate).Subscribe(_dragging, [this] { MeasureVelocity(); });
  DragStarted.Raise();
}

// Qt measures the velocity by the wall clock, which is not the game's.
void ScrollView::MeasureVelocity() {
  constexpr float smoothingTime = 0.1f;
  const float elapsed = Time::DeltaSeconds(TimeKind::Unscaled);
  // A frame without time would divide by zero; its movement counts in the next, as _lastOffset
  // stays.
  if (elapsed <= 0) return;
  const Vector2 moved = Offset() - _lastOffset;
  _lastOffset = Offset();
  // A frame of 0.02 s moves the velocity a fifth of the way to the latest reading; one of 0.1 s or
  // more replaces it.
  _velocity = Lerp(_velocity, moved / elapsed, Clamp01(elapsed / smoothingTime));
}

void ScrollView::EndDrag() {
  _dragging.Renew();
  DragEnded.Raise(Offset() - _offsetBeforeDrag);
}

void ScrollView::SetOffset(Vector2 offset) {
  Set("contentX", offset.X);
  Set("contentY", offset.Y);
}

Vector2 ScrollView::Travel() const {
  // Content smaller than the viewport has no travel, rather than a negative one.
  const Vector2 beyond = Content()->Size() - GetNode().Size();
  return {std::max(beyond.X, 0.0f), std::max(beyond.Y, 0.0f)};
}

Vector2 ScrollView::NormalizedPosition() const {
  // Offsets grow downwards but normalized positions upwards: with a vertical travel of 200, an
  // offset of 50 gives 0.75.
  return {InverseLerp(0, Travel().X, Offset().X), 1 - InverseLerp(0, Travel().Y, Offset().Y)};
}

void ScrollView::SetNormalizedPosition(Vector2 position) { SetOffset(Travel() * Vector2{position.X, 1 - position.Y}); }

}  // namespace Platform
