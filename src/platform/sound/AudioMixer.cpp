/*
 * Loads mixers from config assets and blends the levels of their groups. A mixer holds the levels
 * it comes from and those it goes to, and Decibels works out the present one from the unscaled
 * time since the transition began. So nothing needs an update each frame, and Gain is right
 * whenever it is asked.
 */
#include "platform/sound/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/json/ConfigAsset.h"
#include "platform/storage/Paths.h"

namespace Platform {
namespace {

struct MixerAsset {
  std::vector<AudioMixer::Snapshot> Snapshots;
  DESCRIBE(MixerAsset, (), (Snapshots))
};

struct GroupReference {
  std::string Mixer;
  std::string Name;
  DESCRIBE(GroupReference, (), (Mixer, Name))
};

float LevelOf(const AudioMixer::Levels& levels, const std::string& group) {
  const auto found = levels.find(group);
  return found != levels.end() ? found->second : 0;
}

}  // namespace

AudioMixer::AudioMixer(std::vector<Snapshot> snapshots) : _snapshots(std::move(snapshots)) {
  if (!_snapshots.empty()) _to = _snapshots.front().Decibels;
}

std::shared_ptr<AudioMixer> AudioMixer::Load(std::string_view address) {
  // Weak entries let holders share a mixer without keeping it alive. The extension is dropped so
  // that an address finds the same entry with or without it.
  static std::map<Path, std::weak_ptr<AudioMixer>> loaded;
  std::weak_ptr<AudioMixer>& entry = loaded[Path(address).replace_extension()];
  if (auto mixer = entry.lock()) return mixer;

  const auto asset = LoadConfigAsset<MixerAsset>(address);
  if (!asset) return nullptr;
  auto mixer = std::make_shared<AudioMixer>(std::move(asset->Snapshots));
  entry = mixer;
  return mixer;
}

const AudioMixer::Snapshot* AudioMixer::FindSnapshot(std::string_view name) const {
  const auto found = std::ranges::find(_snapshots, name, &Snapshot::Name);
  return found != _snapshots.end() ? &*found : nullptr;
}

void AudioMixer::TransitionTo(const Snapshot& snapshot, Seconds time) {
  // The present levels must be worked out before any member changes, so that a transition can
  // interrupt another without a jump. Groups of both maps are gathered, because one that is
  // missing from a map still moves to or from 0 dB.
  Levels present;
  for (const Levels* levels : {&_from, &_to}) {
    for (const auto& [group, level] : *levels) present[group] = Decibels(group);
  }
  _from = std::move(present);
  _to = snapshot.Decibels;
  _transitionStart = Time::Unscaled();
  _transitionTime = time;
}

// 0 dB gives 1, and -20 dB gives 0.1.
float AudioMixer::Gain(const std::string& group) const { return std::pow(10.0f, Decibels(group) / 20); }

float AudioMixer::Decibels(const std::string& group) const {
  const Seconds elapsed = Time::Unscaled() - _transitionStart;
  // One second into a four-second move from 0 to -12 dB, the level is -3 dB. A transition time of
  // zero fails the comparison, which avoids the division and gives the target at once, as for a
  // new mixer.
  const float progress = elapsed < _transitionTime ? static_cast<float>(elapsed / _transitionTime) : 1;
  return std::lerp(LevelOf(_from, group), LevelOf(_to, group), progress);
}

void AudioMixerGroup::FromJson(const Json& json) {
  const auto reference = Platform::FromJson<GroupReference>(json);
  Mixer = AudioMixer::Load(reference.Mixer);
  Name = reference.Name;
}

}  // namespace Platform
