#pragma once

// Features never play a sound themselves. They send a signal that names it, and the AudioMapper plays it:
//
//   AUDIO_SIGNAL(DaubCorrect, "Game/sfx_daub_valid_default.asset");
//   _signals->SendEmpty<DaubCorrect>();
//
// The mapper serves the types that are listed in bootstrap/AudioSignalTable.cpp.

#include <concepts>
#include <string>

#include "framework/core/signals/Signal.h"
#include "platform/core/Object.h"

namespace Platform {
class Node;
}

namespace Plumtide::Engine::Audio {

/// A signal with a member function `SettingName()`: the name of its sound's settings, or empty for no sound.
struct IAudioSignal : ISignal {
  DESCRIBE_BASES(IAudioSignal, ISignal)
};

/// Its sound is played where `Parent` is, and follows it.
struct IMovingAudioSignal : IAudioSignal {
  DESCRIBE_BASES(IMovingAudioSignal, IAudioSignal)
  Ref<Node> Parent;
};

template <class T>
concept AudioSignal = InFamily<T, IAudioSignal> && requires(const T& signal) {
  { signal.SettingName() } -> std::convertible_to<std::string>;
};

}  // namespace Plumtide::Engine::Audio

/// Declares an audio signal that has no fields and always names the same sound.
#define AUDIO_SIGNAL(Type, settingName)                                                                   \
  struct Type : ::CV::Framework::Core::Signals::Domain::Signal, ::Plumtide::Engine::Audio::IAudioSignal { \
    DESCRIBE_BASES(Type, Signal, IAudioSignal)                                                            \
    static constexpr const char* SettingName() { return settingName; }                                    \
  }
