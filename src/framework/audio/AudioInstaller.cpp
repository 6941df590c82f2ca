/*
 * Binds the audio services in a container and registers the channel as a view type.
 */
#include "framework/audio/AudioInstaller.h"

#include "framework/audio/AudioCache.h"
#include "framework/audio/AudioFactory.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/Channel.h"
#include "platform/container/Container.h"
#include "platform/scene/ViewTypes.h"

namespace CV::Framework::Audio {

void AudioInstaller::InstallBindings(Container& container) {
  // Made when it is first needed, which the manager's own injection brings about.
  container.Bind<AudioFactory>();
  container.Bind<AudioManager>().NonLazy();
  container.Bind<AudioCache>().NonLazy();
}

void RegisterAudioViews() { ViewTypes::Register<Channel>(); }

}  // namespace CV::Framework::Audio
