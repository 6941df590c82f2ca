/*
 * Builds the audio node, the mixer and the player with its channels.
 */
#include "framework/audio/AudioFactory.h"

#include "framework/audio/AudioPlayer.h"
#include "framework/audio/Channel.h"
#include "platform/scene/Scene.h"

namespace CV::Framework::Audio {

Ref<Node> AudioFactory::GetContainer() { return Node::Create(AudioContainerName, Scene::Project()->Root()); }

std::shared_ptr<AudioMixer> AudioFactory::GetAudioMixer(std::string_view mixerPath) {
  return AudioMixer::Load(mixerPath);
}

std::shared_ptr<IAudioPlayer> AudioFactory::GetAudioPlayer(Ref<Node> container, std::string_view mixerPath, int count) {
  const Template channel = Template::Load(ChannelPath);
  std::vector<Ref<Channel>> channels;
  // Each channel is a copy of one template placed under the container, so `count` limits how many
  // channels the player can share out.
  for (int i = 0; i < count; ++i) channels.push_back(channel.Instantiate(container)->GetComponent<Channel>());
  return Make<AudioPlayer>(channels, GetAudioMixer(mixerPath));
}

}  // namespace CV::Framework::Audio
