#pragma once

#include "framework/core/Namespaces.h"
#include "platform/scene/Component.h"

namespace Platform {
class Button;
}
namespace CV::Framework::Core::Signals {
class ISignalSender;
}  // namespace CV::Framework::Core::Signals

namespace Plumtide::Engine::Components::UI::Buttons {

/// Sounds the press and the release of the button on its node. The kit's buttons have one already.
class ButtonWithAudio final : public Component {
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { _whileEnabled.Renew(); }

  template <class TSound>
  void Play();

  Ref<Button> _button;
  InjectOptional<ISignalSender> _signalSender;
  Scope _whileEnabled{this};
};

}  // namespace Plumtide::Engine::Components::UI::Buttons
