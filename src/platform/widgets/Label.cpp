/*
 * Keeps one localizer for all labels, and writes texts and colours to properties.
 */
#include "platform/widgets/Label.h"

namespace Platform {

ReactiveProperty<Label::Lookup>& Label::Localizer() {
  static ReactiveProperty<Lookup> localizer;
  return localizer;
}

void Label::SetText(std::string_view text) {
  // Cleared so that the text no longer depends on a key.
  Set("textKey", std::string_view());
  Set("text", text);
}

void Label::SetMaterial(const FontMaterial& material) {
  SetColor(material.Face);
  SetOutlineColor(material.Outline);
}

}  // namespace Platform
