/*
 * Sends one audio signal when its button is pressed and another when it is released, for the
 * AudioMapper to play. Awake finds the button, and OnEnable subscribes to it.
 */
#include "engine/buttons/ButtonWithAudio.h"

#include "engine/audiosignals/AudioSignals.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/core/EngineLog.h"
#include "platform/widgets/Button.h"

namespace Plumtide::Engine::Components::UI::Buttons {

void ButtonWithAudio::Awake() {
  _button = GetNode().GetComponent<ButtonWithCallbacks>();
  if (!_button) EngineLog::Error("Missing conversion of button to button with callbacks");
}

template <class TSound>
void ButtonWithAudio::Play() {
  // Without a sender the button stays silent.
  if (_signalSender) _signalSender->SendEmpty<TSound>();
}

void ButtonWithAudio::OnEnable() {
  // Awake has already logged the missing button, so the component just does nothing.
  if (!_button) return;
  _button->Pressed.Subscribe(_whileEnabled, [this] { Play<Audio::Signals::ButtonTapped>(); });
  _button->Released.Subscribe(_whileEnabled, [this] { Play<Audio::Signals::ButtonReleased>(); });
}

}  // namespace Plumtide::Engine::Components::UI::Buttons
