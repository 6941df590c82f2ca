#pragma once

#include <memory>

#include "platform/core/Time.h"
#include "platform/storage/Paths.h"

namespace Platform {

class AudioDevice;

/// The samples of one sound file in the sound library's memory. Private to the platform.
class SoundBuffer {
 public:
  /// Reads the file's header alone. Null unless it is a mono or stereo sound.
  static std::shared_ptr<SoundBuffer> Open(const Path& file);

  SoundBuffer(Path file, Seconds length) : _file(std::move(file)), _length(length) {}
  SoundBuffer(const SoundBuffer&) = delete;
  SoundBuffer& operator=(const SoundBuffer&) = delete;
  ~SoundBuffer();

  Seconds Length() const { return _length; }
  /// The library's name for the samples, which the first call decodes.
  unsigned NameOn(const std::shared_ptr<AudioDevice>& device);

 private:
  void Decode();

  Path _file;
  Seconds _length;
  std::weak_ptr<AudioDevice> _device;
  unsigned _name = 0;
};

}  // namespace Platform
