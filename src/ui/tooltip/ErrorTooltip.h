#pragma once

#include <string_view>

#include "framework/config/localization/LocalizationManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Component.h"
#include "platform/scene/Wired.h"
#include "platform/widgets/Label.h"

namespace Plumtide::Scenes::Settings {

/// The bubble under an input field that says what is wrong with it. It goes away at the next touch. Its template
/// starts it hidden.
class ErrorTooltip final : public Component {
 public:
  /// A server's message that is no key of the game's texts is shown as it stands, rather than as nothing.
  void Activate(std::string_view key) {
    const auto& texts = CV::Framework::Localization::Core::LocalizationManager::Instance();
    _text->SetText(texts && !texts->HasKey(key) ? std::string(key) : Localize(key));
    SetActive(true);
    _untilTouched.Renew();
    // The form checks itself when its button is released, so the next touch to come down is a new one.
    Input::FingerDown().Subscribe(_untilTouched, [this](const Finger&) { Deactivate(); });
  }

 private:
  void Deactivate() {
    _untilTouched.Renew();
    SetActive(false);
  }

  Wired<Label> _text{this, "text"};
  Scope _untilTouched{this};
};

}  // namespace Plumtide::Scenes::Settings
