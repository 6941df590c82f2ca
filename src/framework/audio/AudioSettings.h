#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/Namespaces.h"
#include "platform/sound/AudioSource.h"

namespace CV::Framework::Audio {

enum class AudioType { Sfx, Music };
DESCRIBE_ENUM(AudioType, Sfx, Music)

enum class InterpolationMode { Cubic, Logarithmic, Custom };
DESCRIBE_ENUM(InterpolationMode, Cubic, Logarithmic, Custom)

enum class AudioLogType { Assets, SoundPlay };
DESCRIBE_ENUM(AudioLogType, Assets, SoundPlay)

struct SoundPossibility {
  Platform::AudioClip AudioClip;
  int Possibility = 0;
  DESCRIBE(SoundPossibility, (), (AudioClip, Possibility))
};

/// Sounds with the same id above 0 share one channel.
struct Group {
  int GroupId = 0;
  int GroupPriority = 0;
  DESCRIBE(Group, (), (GroupId, GroupPriority))
};

struct PlayDelay {
  float Min = 0;
  float Max = 0;
  DESCRIBE(PlayDelay, (), (Min, Max))
};

/// How one sound is played: a config asset under "Audio/Configs/". Times are in seconds.
struct AudioSettings {
  bool HasClip() const { return AudioClip || !AudioClips.empty(); }
  /// One of `AudioClips` by weight, or else `AudioClip`.
  Platform::AudioClip PickClip() const;

  /// The asset's own name, without folder and suffix.
  std::string AssetName;
  Platform::AudioClip AudioClip;
  std::vector<SoundPossibility> AudioClips;
  Platform::AudioMixerGroup AudioMixerGroup;
  Audio::AudioType AudioType = Audio::AudioType::Sfx;
  bool Loop = false;
  /// Whether another sound may cut it off.
  bool Interrupted = true;
  Audio::Group Group;
  /// The higher one wins when no channel is free.
  int Priority = 0;
  Curve CustomVolumeCurve;
  PlayDelay PlayDelays;
  float MaxPan = 0;

  float FadeIn = 0;
  float FadeOut = 0;
  InterpolationMode AudioInterpolationMode = InterpolationMode::Cubic;
  /// The volume of a fade-in by elapsed seconds. A fade-out runs through it backwards.
  Curve CustomInterpolationCurve;
  float InterpolationVelocity = 10;

  float MinVolume = 1;
  float MaxVolume = 1;
  float MinPitch = 1;
  float MaxPitch = 1;
  float IgnoreDiffSeconds = 0.01f;

  float SpatialBlend = 0;
  bool Is3D = false;
  float MinDistance = 0;
  float MaxDistance = 0;
  Platform::AudioRolloffMode AudioRolloffMode = Platform::AudioRolloffMode::Logarithmic;
  float DopplerLevel = 1;
  float Spread = 0;

  /// The name that it was asked for by. Not stored.
  std::string Name;

  DESCRIBE(AudioSettings, (),
           (AssetName, AudioClip, AudioClips, AudioMixerGroup, AudioType, Loop, Interrupted, Group, Priority,
            CustomVolumeCurve, PlayDelays, MaxPan, FadeIn, FadeOut, AudioInterpolationMode, CustomInterpolationCurve,
            InterpolationVelocity, MinVolume, MaxVolume, MinPitch, MaxPitch, IgnoreDiffSeconds, SpatialBlend, Is3D,
            MinDistance, MaxDistance, AudioRolloffMode, DopplerLevel, Spread))
};

using AudioSettingsPtr = std::shared_ptr<const AudioSettings>;

}  // namespace CV::Framework::Audio
