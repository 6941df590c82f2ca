/*
 * Binds the audio classes into the container; the factory alone is bound without NonLazy, so it is
 * not asked to be made at once.
 */
#include "engine/audiosignals/PTDAudioInstaller.h"

#include "engine/audiosignals/PTDAudioManager.h"
#include "framework/audio/AudioCache.h"
#include "framework/audio/AudioFactory.h"
#include "platform/container/Container.h"

namespace Plumtide::Engine::Audio {

void PTDAudioInstaller::InstallBindings(Container& container) {
  container.Bind<CV::Framework::Audio::AudioFactory>();
  container.Bind<PTDAudioManager>().NonLazy();
  container.Bind<CV::Framework::Audio::AudioCache>().NonLazy();
}

}  // namespace Plumtide::Engine::Audio
