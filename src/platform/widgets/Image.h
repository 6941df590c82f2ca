#pragma once

#include "platform/widgets/Widget.h"

namespace Platform {

/// The handle of a `Picture`.
class Image final : public Widget {
 public:
  Sprite GetSprite() const;
  void SetSprite(Sprite sprite);
  /// Gives the node the size of its sprite.
  void SetNativeSize() { GetNode().SetSize(GetSprite().Size()); }
  /// A point of the sprite as it is shown, from (0, 0) at its lower left to (1, 1), on the screen.
  Vector2 SpriteToScreen(Vector2 fraction) const;

  /// Multiplies the sprite's colours.
  Color GetColor() const { return Get<Color>("tint"); }
  void SetColor(Color color) { Set("tint", color); }
  float FillAmount() const { return Get<float>("fillAmount"); }
  void SetFillAmount(float amount) { Set("fillAmount", Clamp01(amount)); }
};

}  // namespace Platform
