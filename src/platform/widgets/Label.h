#pragma once

#include "platform/reactive/ReactiveProperty.h"
#include "platform/widgets/Widget.h"

namespace Platform {

/// The colours of a text as one value. In a template: `{face: Theme.white, outline: Theme.ink}`.
struct FontMaterial {
  bool operator==(const FontMaterial&) const = default;

  Color Face;
  Color Outline;
  DESCRIBE(FontMaterial, (), (Face, Outline))
};

/// The handle of a `Label`.
class Label final : public Widget {
 public:
  using Lookup = Callback<std::string(std::string_view key)>;

  /// Gives labels the texts of their `textKey`. Notifying makes them all look again.
  static ReactiveProperty<Lookup>& Localizer();

  std::string Text() const { return Get<std::string>("text"); }
  /// Takes the place of the template's text or key.
  void SetText(std::string_view text);
  /// Shows the text of the key, in whatever language is chosen.
  void SetTextKey(std::string_view key) { Set("textKey", key); }

  Color GetColor() const { return Get<Color>("color"); }
  void SetColor(Color color) { Set("color", color); }
  void SetOutlineColor(Color color) { Set("outlineColor", color); }
  FontMaterial GetMaterial() const { return {GetColor(), Get<Color>("outlineColor")}; }
  void SetMaterial(const FontMaterial& material);
  float FontSize() const { return Get<float>("size"); }
  void SetFontSize(float size) { Set("size", size); }
  /// The room that the text would take without shrinking.
  Vector2 PreferredSize() const { return {Get<float>("implicitWidth"), Get<float>("implicitHeight")}; }
};

}  // namespace Platform
