#pragma once

#include <string>
#include <vector>

#include "engine/audiosignals/IAudioSignal.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Inject.h"

namespace CV::Framework::Audio {
class IAudioManager;
}

namespace Plumtide::Engine::Audio {

class AudioMapper;

/// The kinds of signal that a mapper serves.
struct AudioSignalTypes {
  struct Type {
    TypeId Id;
    void (AudioMapper::*Subscribe)();
    /// The sound that a signal names before any of its fields is set.
    std::string DefaultSettingName;
  };

  template <AudioSignal... Signals>
  void Add();

  std::vector<Type> All;
};

class IAudioMapper {
 public:
  virtual ~IAudioMapper() = default;
};

/// Plays the sound of each audio signal that is sent.
class AudioMapper final : public Object, public IAudioMapper, public IInitializable, public IDisposable {
 public:
  DESCRIBE_BASES(AudioMapper, IAudioMapper)

  explicit AudioMapper(AudioSignalTypes types) : _types(std::move(types)) {}

  void Initialize() override;
  void Dispose() override { _subscriptions.End(); }

 private:
  friend struct AudioSignalTypes;

  template <class T>
  void Subscribe() {
    _signalSubscriber->Subscribe(_subscriptions, [this](const T& signal) { PlaySound(signal.SettingName(), signal); });
  }

  void PlaySound(std::string settingName, const IAudioSignal&);
  void PlaySound(std::string settingName, const IMovingAudioSignal& signal);

  Inject<CV::Framework::Audio::IAudioManager> _audioManager;
  Inject<ISignalSubscriber> _signalSubscriber;
  AudioSignalTypes _types;
  Scope _subscriptions{this};
};

template <AudioSignal... Signals>
void AudioSignalTypes::Add() {
  (All.push_back({TypeId::Of<Signals>(), &AudioMapper::Subscribe<Signals>, Signals().SettingName()}), ...);
}

}  // namespace Plumtide::Engine::Audio
