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

/// The platform's button raises `Pressed` on a touch and `Released` when it ends, and only while it is enabled, so it
/// is the button with callbacks that the sounds listen to.
using ButtonWithCallbacks = Platform::Button;

/// Sounds the press and the release of the button on its node. The kit's buttons have one already.
class ButtonWithAudio final : public Component {
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { _whileEnabled.Renew(); }

  template <class TSound>
  void Play();

  Ref<ButtonWithCallbacks> _button;
  InjectOptional<ISignalSender> _signalSender;
  Scope _whileEnabled{this};
};

}  // namespace Plumtide::Engine::Components::UI::Buttons
