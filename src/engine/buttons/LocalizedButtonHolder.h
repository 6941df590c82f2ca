#pragma once

#include "framework/config/localization/LocalizedText.h"
#include "platform/widgets/Button.h"

namespace Plumtide::Engine::Components::UI::Buttons {

/// A button with its localized label, for screens that make such buttons from a template.
class LocalizedButtonHolder final : public Component {
 public:
  CV::Framework::Localization::Core::LocalizedText& LocalizedText() const { return *_localizedText; }
  Platform::Button& Button() const { return *_button; }

 private:
  Wired<CV::Framework::Localization::Core::LocalizedText> _localizedText{this, "localizedText"};
  Wired<Platform::Button> _button{this, "button"};
};

}  // namespace Plumtide::Engine::Components::UI::Buttons
