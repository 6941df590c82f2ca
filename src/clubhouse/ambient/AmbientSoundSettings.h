#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/extensions/RandomChoice.h"
#include "platform/reflection/Describe.h"

namespace Plumtide::Scenes::Clubhouse::AmbientSounds::Domain {

/// One sound that a kind of section may play, and its weight among the others.
struct SoundConfigPossibility {
  /// The name of the sound's settings.
  std::string AudioSettings;
  int Possibility = 1;
  DESCRIBE(SoundConfigPossibility, (), (AudioSettings, Possibility))
};

}  // namespace Plumtide::Scenes::Clubhouse::AmbientSounds::Domain

namespace Plumtide::Scenes::Clubhouse::AmbientSounds {

using Domain::SoundConfigPossibility;

/// What is heard, now and then, in one kind of section.
struct AmbientSoundSettings {
  bool HasSounds() const { return !PossibleSounds.empty(); }
  /// By weight. Empty if no sound has any.
  std::string GetRandomAudioSettings() const {
    const auto* sound = Engine::Utils::GetRandomWeightedElement(PossibleSounds, &SoundConfigPossibility::Possibility);
    return sound != nullptr ? sound->AudioSettings : "";
  }

  int MaximumSimultaneousVoices = 1;
  /// The pause before each sound, in seconds.
  int MinSoundInterval = 5;
  int MaxSoundInterval = 30;
  std::vector<SoundConfigPossibility> PossibleSounds;
  DESCRIBE(AmbientSoundSettings, (), (MaximumSimultaneousVoices, MinSoundInterval, MaxSoundInterval, PossibleSounds))
};

/// The sounds of every kind of section, and which kind each section is.
struct AmbientSoundKinds {
  static constexpr const char* Address = "Plumtide/Ambient/AmbientSounds";

  std::map<std::string, AmbientSoundSettings> Kinds;
  /// The kind of each section that has sounds, by its type.
  std::map<int, std::string> Sections;
  DESCRIBE(AmbientSoundKinds, (), (Kinds, Sections))
};

}  // namespace Plumtide::Scenes::Clubhouse::AmbientSounds
