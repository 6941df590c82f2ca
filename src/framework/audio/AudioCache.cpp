/*
 * Finds sound settings by name, first in the map and then among the config assets, and shares one
 * loaded object between later requests.
 */
#include "framework/audio/AudioCache.h"

#include "framework/assets/IResourceManager.h"
#include "framework/core/logging/CVLog.h"

namespace CV::Framework::Audio {

Task<AudioSettingsPtr> AudioCache::SearchSoundSettings(std::string settingsName) {
  if (const auto cached = _audioCache.find(settingsName); cached != _audioCache.end()) co_return cached->second;

  const std::string address = fmt::format(ConfigsPathTemplate, settingsName);
  // A missing name is not stored, so a later request looks for the asset again.
  if (!co_await _resourceManager->AssetExists(address)) {
    CVLog::LogWarning(AudioLogType::Assets, "Audio settings with given name not found: {0}", settingsName);
    co_return nullptr;
  }
  const auto settings = co_await _resourceManager->LoadAssetAsync<AudioSettings>(address);
  // The name is set before the object is shared, since users get it as const.
  if (settings) settings->Name = settingsName;
  // Of two lookups that overlap, the first to end is kept.
  co_return _audioCache.emplace(settingsName, settings).first->second;
}

}  // namespace CV::Framework::Audio
