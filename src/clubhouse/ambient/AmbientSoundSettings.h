#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/extensions/RandomChoice.h"
#include "platform/reflection/Describe.h"

namespace Plumtide::Scenes::Clubhouse {

struct SoundConfigPossibility {
  /// The name of the sound's settings.
  std::string AudioSettings;
  int Possibility = 1;
  DESCRIBE(SoundConfigPossibility, (), (AudioSettings, Possibility))
};

/// What is heard, now and then, in one kind of section.
struct AmbientSoundSettings {
  bool HasSounds() const { return !PossibleSounds.empty(); }
  /// By weight. Empty if no sound has any.
  std::string GetRandomAudioSettings() const {
    const auto* sound = Engine::GetRandomWeightedElement(PossibleSounds, &SoundConfigPossibility::Possibility);
    return sound != nullptr ? sound->AudioSettings : "";
  }

  int MaximumSimultaneousVoices = 1;
  /// The pause before each sound, in seconds.
  int MinSoundInterval = 5;
  int MaxSoundInterval = 30;
  std::vector<SoundConfigPossibility> PossibleSounds;
  DESCRIBE(AmbientSoundSettings, (), (MaximumSimultaneousVoices, MinSoundInterval, MaxSoundInterval, PossibleSounds))
};

struct AmbientSounds {
  static constexpr const char* Address = "Plumtide/Ambient/AmbientSounds";

  std::map<std::string, AmbientSoundSettings> Kinds;
  /// The kind of each section that has sounds, by its type.
  std::map<int, std::string> Sections;
  DESCRIBE(AmbientSounds, (), (Kinds, Sections))
};

}  // namespace Plumtide::Scenes::Clubhouse
