#pragma once

#include <map>
#include <string>

#include "framework/audio/AudioSettings.h"
#include "platform/container/Inject.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::AssetsManager {
class IResourceManager;
}

namespace CV::Framework::Audio {

class IAudioCache {
 public:
  virtual ~IAudioCache() = default;
  /// Null if there are none of that name.
  virtual Task<AudioSettingsPtr> SearchSoundSettings(std::string settingsName) = 0;
};

/// Loads the settings of a sound when they are first asked for, and keeps them.
class AudioCache final : public Object, public IAudioCache {
 public:
  DESCRIBE_BASES(AudioCache, IAudioCache)
  static constexpr std::string_view ConfigsPathTemplate = "Audio/Configs/{0}";

  Task<AudioSettingsPtr> SearchSoundSettings(std::string settingsName) override;

 private:
  Inject<AssetsManager::IResourceManager> _resourceManager;
  std::map<std::string, AudioSettingsPtr> _audioCache;
};

}  // namespace CV::Framework::Audio
