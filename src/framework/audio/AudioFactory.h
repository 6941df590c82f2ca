#pragma once

#include <memory>
#include <string_view>

#include "framework/core/Namespaces.h"
#include "platform/core/Object.h"
#include "platform/reflection/Describe.h"

namespace Platform {
class AudioMixer;
class Node;
}  // namespace Platform

namespace CV::Framework::Audio {

class IAudioPlayer;

class IAudioFactory {
 public:
  virtual ~IAudioFactory() = default;
  /// A new node that outlives the scenes.
  virtual Ref<Node> GetContainer() = 0;
  virtual std::shared_ptr<AudioMixer> GetAudioMixer(std::string_view mixerPath) = 0;
  /// A new player with `count` channels of its own under the container.
  virtual std::shared_ptr<IAudioPlayer> GetAudioPlayer(Ref<Node> container, std::string_view mixerPath, int count) = 0;
};

/// Makes what an audio manager plays its sounds on.
class AudioFactory final : public Object, public IAudioFactory {
 public:
  DESCRIBE_BASES(AudioFactory, IAudioFactory)
  static constexpr std::string_view AudioContainerName = "Audio";
  static constexpr std::string_view ChannelPath = "Audio/Channel";

  Ref<Node> GetContainer() override;
  std::shared_ptr<AudioMixer> GetAudioMixer(std::string_view mixerPath) override;
  std::shared_ptr<IAudioPlayer> GetAudioPlayer(Ref<Node> container, std::string_view mixerPath, int count) override;
};

}  // namespace CV::Framework::Audio
