#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Time.h"
#include "platform/reflection/Describe.h"

namespace Platform {

class Json;

/// Named groups of sounds, and snapshots of their levels. It is a config asset, and starts at its first snapshot:
///
///   {"Snapshots": [{"Name": "Normal", "Decibels": {"Ambient": 0}}, {"Name": "Overlay", "Decibels": {"Ambient": -12}}]}
class AudioMixer {
 public:
  /// A group that is not listed is at 0 dB.
  using Levels = std::map<std::string, float>;

  struct Snapshot {
    std::string Name;
    Levels Decibels;
    DESCRIBE(Snapshot, (), (Name, Decibels))
  };

  explicit AudioMixer(std::vector<Snapshot> snapshots);

  /// Everybody who holds the mixer of an address holds the same one. Null if there is none.
  static std::shared_ptr<AudioMixer> Load(std::string_view address);

  const Snapshot* FindSnapshot(std::string_view name) const;
  /// Moves every group from its present level to the snapshot's, in unscaled time.
  void TransitionTo(const Snapshot& snapshot, Seconds time);
  /// The group's level as a factor.
  float Gain(const std::string& group) const;

 private:
  float Decibels(const std::string& group) const;

  std::vector<Snapshot> _snapshots;
  Levels _from;
  Levels _to;
  Seconds _transitionStart{};
  Seconds _transitionTime{};
};

/// One group of a mixer, or none. A config asset writes it as `{"Mixer": "Audio/Mixers/Main", "Name": "Music"}`.
struct AudioMixerGroup {
  float Gain() const { return Mixer ? Mixer->Gain(Name) : 1; }
  void FromJson(const Json& json);

  std::shared_ptr<AudioMixer> Mixer;
  std::string Name;
};

}  // namespace Platform
