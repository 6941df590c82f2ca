#include "platform/widgets/ScrollView.h"

namespace Platform {

void ScrollView::Awake() {
  Forward("contentXChanged", Scrolled);
  Forward("contentYChanged", Scrolled);
}

void ScrollView::SetOffset(Vector2 offset) {
  Set("contentX", offset.X);
  Set("contentY", offset.Y);
}

Vector2 ScrollView::Travel() const {
  const Vector2 beyond = Content()->Size() - GetNode().Size();
  return {std::max(beyond.X, 0.0f), std::max(beyond.Y, 0.0f)};
}

Vector2 ScrollView::NormalizedPosition() const {
  return {InverseLerp(0, Travel().X, Offset().X), 1 - InverseLerp(0, Travel().Y, Offset().Y)};
}

void ScrollView::SetNormalizedPosition(Vector2 position) { SetOffset(Travel() * Vector2{position.X, 1 - position.Y}); }

}  // namespace Platform
