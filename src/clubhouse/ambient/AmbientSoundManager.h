#pragma once

#include "framework/core/windows/IWindowManager.h"
#include "platform/scene/Wired.h"
#include "platform/sound/AudioMixer.h"

namespace CV::Framework::Audio {
class IAudioManager;
}

namespace Plumtide::Scenes::Clubhouse::AmbientSounds {

/// Softens the ambient sounds while a pop-up or a dialog covers the world.
class AmbientSoundManager final : public Component {
  void Awake() override;
  void OnActiveWindowChanged(const Ref<WindowSystem::Windows::IWindowController>& window);

  Wired<std::string> _ambientMixerAddress{this, "ambientMixer", "Audio/Mixers/Ambient"};
  std::shared_ptr<AudioMixer> _ambientMixer;
  Inject<CV::Framework::Audio::IAudioManager> _audioManager;
  Inject<IWindowManager> _windowManager;
};

}  // namespace Plumtide::Scenes::Clubhouse::AmbientSounds

namespace Plumtide::Scenes::Clubhouse {

void RegisterAmbientViews();

}  // namespace Plumtide::Scenes::Clubhouse
