/*
 * Swaps font materials and colours between a disabled look and the one recorded in Awake. Awake
 * must therefore run before either setter, while the button still has its first look. Both setters
 * paint the graphics through the same function, from different lists of colours.
 */
#include "engine/buttons/ButtonTextMaterialChanger.h"

#include "platform/widgets/Image.h"

namespace Plumtide::Engine::Components::UI::Buttons {
namespace {

Color ColorOf(const Node& graphic) {
  if (const auto image = graphic.GetComponent<Image>()) return image->GetColor();
  if (const auto label = graphic.GetComponent<Label>()) return label->GetColor();
  return graphic.Tint();
}

// Tries image, label and tint in the same order as ColorOf, so that a restored colour goes back to
// where it was read.
void Paint(const Domain::GraphicWithColor& entry) {
  if (const auto image = entry.Graphic->GetComponent<Image>()) return image->SetColor(entry.Color);
  if (const auto label = entry.Graphic->GetComponent<Label>()) return label->SetColor(entry.Color);
  entry.Graphic->SetTint(entry.Color);
}

}  // namespace

void ButtonTextMaterialChanger::Awake() {
  for (const Ref<Label>& text : *_buttonTexts) _originalFontMaterials.push_back(text->GetMaterial());
  for (const auto& entry : *_coloredGraphics) _originalColors.push_back({entry.Graphic, ColorOf(*entry.Graphic)});
}

void ButtonTextMaterialChanger::SetDisabledMaterials(const FontMaterial& material) {
  for (const Ref<Label>& text : *_buttonTexts) text->SetMaterial(_overridingDisabledFontMaterial->value_or(material));
  std::ranges::for_each(*_coloredGraphics, Paint);
}

void ButtonTextMaterialChanger::SetEnabledMaterials() {
  // Materials are matched to texts by index, so the list of texts must keep the length and order
  // that Awake saw.
  for (std::size_t i = 0; i < _buttonTexts->size(); ++i) (*_buttonTexts)[i]->SetMaterial(_originalFontMaterials[i]);
  std::ranges::for_each(_originalColors, Paint);
}

}  // namespace Plumtide::Engine::Components::UI::Buttons
