#pragma once

#include <memory>
#include <string_view>

#include "platform/core/Time.h"

namespace Platform {

class Json;
class SoundBuffer;

/// A sound file under content/sounds. Copies share its samples.
class AudioClip {
 public:
  /// None.
  AudioClip() = default;

  /// None, after a warning, if the address has no sound file that can be read.
  static AudioClip Load(std::string_view address);

  explicit operator bool() const { return _buffer != nullptr; }
  bool operator==(const AudioClip&) const = default;
  Seconds Length() const;

  /// A config asset names a clip by its address.
  void FromJson(const Json& json);

 private:
  friend class AudioSource;
  std::shared_ptr<SoundBuffer> _buffer;
};

}  // namespace Platform
