#pragma once

#include "platform/scene/Wired.h"
#include "platform/widgets/Label.h"

namespace Plumtide::Engine::Components::UI::Buttons {

/// Makes the button on its node copy a label's text to the clipboard.
class ButtonWithCopyText final : public Component {
  void OnEnable() override;
  void OnDisable() override { _whileEnabled.Renew(); }

  Wired<Label> _text{this, "text"};
  Scope _whileEnabled{this};
};

}  // namespace Plumtide::Engine::Components::UI::Buttons
