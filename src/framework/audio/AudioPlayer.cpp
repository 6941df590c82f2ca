/*
 * Decides which channel a sound gets and whether it may displace another. A sound whose group
 * already has a channel competes for that channel alone, and others take a free channel or the
 * weakest one that may be interrupted. Mute and volume are kept here by type and passed on to the
 * channels. The group map has to follow each change of a channel's sound.
 */
#include "framework/audio/AudioPlayer.h"

#include <algorithm>

#include "framework/audio/Channel.h"
#include "framework/core/logging/CVLog.h"
#include "platform/core/EngineLog.h"

namespace CV::Framework::Audio {

AudioPlayer::AudioPlayer(const std::vector<Ref<Channel>>& channels, std::shared_ptr<AudioMixer> audioMixer)
    : _channels(channels.begin(), channels.end()), _audioMixer(std::move(audioMixer)) {
  for (const Ref<Channel>& channel : channels) {
    // Gives the channel access to the mute and volume values that this player keeps.
    channel->SetVolumeInfo(Ref<AudioPlayer>(this));
    channel->CompleteEvent.Subscribe(_subscriptions, [this](const Ref<IChannel>&, const AudioSettingsPtr& settings) {
      // A completed sound frees its group, so the next one of that group can take any channel.
      _activeChannelByGroupId.erase(settings->Group.GroupId);
    });
  }
}

Ref<IChannel> AudioPlayer::Play(AudioSettingsPtr settings, Action onStopped, Action onComplete, Ref<Node> parent) {
  Ref<IChannel> channel = TakeChannel(settings);
  if (!channel) return {};
  channel->SetParent(parent);
  // The position is read once, at the start; following the parent is left to `SetParent`.
  const auto position = parent ? std::optional(parent->Position()) : std::nullopt;
  channel->PlayAudio(std::move(settings), std::move(onStopped), std::move(onComplete), position);
  return channel;
}

Ref<IChannel> AudioPlayer::Play(AudioSettingsPtr settings, Action onStopped, Action onComplete,
                                std::optional<Vector2> position, Ref<IChannel> channel) {
  // A channel given by the caller is used as it is, with no check of group or priority and no
  // entry in the group map.
  if (!channel) channel = TakeChannel(settings);
  if (!channel || !settings) return {};
  channel->PlayAudio(std::move(settings), std::move(onStopped), std::move(onComplete), position);
  return channel;
}

Ref<IChannel> AudioPlayer::TakeChannel(const AudioSettingsPtr& settings) {
  if (!settings || !settings->HasClip()) return {};
  Ref<IChannel> channel = ChooseChannel(*settings);
  if (!channel) return {};
  // The old entry goes before the new one is made. If both sounds are of group 3, the other order
  // would erase the entry just written.
  if (const auto replaced = channel->GetAudioSettings()) _activeChannelByGroupId.erase(replaced->Group.GroupId);
  // Ids of 0 and below mean no group and are never recorded, so such sounds don't compete for one
  // channel.
  if (settings->Group.GroupId > 0) _activeChannelByGroupId[settings->Group.GroupId] = channel;
  return channel;
}

Ref<IChannel> AudioPlayer::ChooseChannel(const AudioSettings& settings) const {
  const auto recorded = _activeChannelByGroupId.find(settings.Group.GroupId);
  if (recorded == _activeChannelByGroupId.end()) return ChooseByPriority(settings.Priority);

  const Ref<IChannel>& channel = recorded->second;
  const AudioSettingsPtr playing = channel->GetAudioSettings();
  // The group's sound gives way if it may be interrupted and the new group priority is at least as
  // high: 2 replaces 2, but 1 doesn't. Otherwise the new sound is dropped, even if other channels
  // are free.
  const bool yields =
      !playing || (playing->Interrupted && settings.Group.GroupPriority >= playing->Group.GroupPriority);
  return yields ? channel : nullptr;
}

// A free channel wins at once. Otherwise, with interruptible sounds of priority 5, 2 and 2, a new
// sound of 3 takes the second channel: 5 is too high, and a tie keeps the earlier one. Null means
// that no sound may be displaced.
Ref<IChannel> AudioPlayer::ChooseByPriority(int priority) const {
  Ref<IChannel> weakest;
  for (const Ref<IChannel>& channel : _channels) {
    const AudioSettingsPtr playing = channel->GetAudioSettings();
    if (!playing) return channel;
    if (!playing->Interrupted || playing->Priority > priority) continue;
    if (!weakest || playing->Priority < weakest->GetAudioSettings()->Priority) weakest = channel;
  }
  return weakest;
}

bool AudioPlayer::IsPlaying(std::string_view settingsName) const {
  return std::ranges::any_of(_channels, [&](const Ref<IChannel>& channel) {
    const AudioSettingsPtr playing = channel->GetAudioSettings();
    return playing && playing->AssetName == settingsName;
  });
}

void AudioPlayer::Stop(Ref<IChannel> channel) {
  const AudioSettingsPtr playing = channel ? channel->GetAudioSettings() : nullptr;
  if (!playing) return;
  CVLog::Log(AudioLogType::SoundPlay, LogLevel::Trace, "Stop sound: {0}", playing->Name);
  channel->StopAudio();
}

// A type that was never set counts as not muted, and its volume as 1.
bool AudioPlayer::GetMuteByType(AudioType type) const { return _mute.contains(type) && _mute.at(type); }

void AudioPlayer::SetMuteByType(AudioType type, bool mute) {
  _mute[type] = mute;
  for (const Ref<IChannel>& channel : _channels) channel->SetMute(type, mute);
}

float AudioPlayer::GetVolumeByType(AudioType type) const { return _volume.contains(type) ? _volume.at(type) : 1; }

void AudioPlayer::SetVolumeByType(AudioType type, float volume) {
  // Stored before the channels are told, because the call below passes them just the type and not
  // the value.
  _volume[type] = volume;
  for (const Ref<IChannel>& channel : _channels) channel->UpdateGlobalVolume(type);
}

void AudioPlayer::TransitionTo(AudioMixer& mixer, std::string_view snapshotName, Seconds time) {
  if (const AudioMixer::Snapshot* snapshot = mixer.FindSnapshot(snapshotName)) {
    mixer.TransitionTo(*snapshot, time);
  } else {
    // An unknown snapshot leaves the mixer as it is.
    EngineLog::Warning(fmt::format("Couldn't find audio snapshot with name <{}>", snapshotName));
  }
}

}  // namespace CV::Framework::Audio
