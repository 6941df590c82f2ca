#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Wired.h"
#include "platform/widgets/Label.h"

namespace Plumtide::Engine::Components::UI::Buttons::Domain {

struct GraphicWithColor {
  /// A picture or a label. Any other item is tinted as a whole.
  Ref<Node> Graphic;
  Platform::Color Color;
  DESCRIBE(GraphicWithColor, (), (Graphic, Color))
};

}  // namespace Plumtide::Engine::Components::UI::Buttons::Domain

namespace Plumtide::Engine::Components::UI::Buttons {

/// Switches the texts and pictures of a button between the look that they start with and a disabled one.
class ButtonTextMaterialChanger final : public Component {
 public:
  /// The template's overriding material, if it has one, takes the place of `material`.
  void SetDisabledMaterials(const FontMaterial& material);
  void SetEnabledMaterials();

 private:
  void Awake() override;

  WiredList<Label> _buttonTexts{this, "buttonTexts", {}};
  Wired<std::optional<FontMaterial>> _overridingDisabledFontMaterial{this, "overridingDisabledFontMaterial", {}};
  WiredList<Domain::GraphicWithColor> _coloredGraphics{this, "coloredGraphics", {}};
  std::vector<Domain::GraphicWithColor> _originalColors;
  std::vector<FontMaterial> _originalFontMaterials;
};

}  // namespace Plumtide::Engine::Components::UI::Buttons
