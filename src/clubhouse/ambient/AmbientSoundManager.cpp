/*
 * Switches the ambient mixer between two snapshots as the active window changes. The mixer is
 * loaded once in Awake, before the window event is subscribed to, and each change then blends over
 * half a second.
 */
#include "clubhouse/ambient/AmbientSoundManager.h"

#include "clubhouse/ambient/AmbientSoundController.h"
#include "framework/audio/IAudioManager.h"
#include "platform/scene/ViewTypes.h"

using CV::Framework::Core::WindowSystem::Windows::IWindowController;

namespace Plumtide::Scenes::Clubhouse::AmbientSounds {
namespace {

constexpr Seconds TransitionTime = 500ms;

}  // namespace

void AmbientSoundManager::Awake() {
  _ambientMixer = AudioMixer::Load(*_ambientMixerAddress);
  _windowManager->ActiveWindowChangedEvent.Subscribe(this, &AmbientSoundManager::OnActiveWindowChanged);
}

void AmbientSoundManager::OnActiveWindowChanged(const Ref<IWindowController>& window) {
  // With no active window the current mix stays as it is; without a mixer there is nothing to
  // blend.
  if (!window || !_ambientMixer) return;
  // The PopUp layer itself counts as covering, so just the layers below it get the normal mix.
  _audioManager->TransitionTo(*_ambientMixer, window->Layer() < WindowLayer::PopUp ? "Normal" : "Overlay",
                              TransitionTime);
}

}  // namespace Plumtide::Scenes::Clubhouse::AmbientSounds

namespace Plumtide::Scenes::Clubhouse {

void RegisterAmbientViews() {
  ViewTypes::Register<AmbientSounds::AmbientSoundController, AmbientSounds::AmbientSoundManager>();
}

}  // namespace Plumtide::Scenes::Clubhouse
