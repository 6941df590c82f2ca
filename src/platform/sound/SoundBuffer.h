#pragma once

#include <future>
#include <memory>
#include <vector>

#include "platform/core/Time.h"
#include "platform/storage/Paths.h"

namespace Platform {

class AudioDevice;

/// The samples of one sound file in the sound library's memory. Private to the platform.
class SoundBuffer {
 public:
  /// Null unless the file is a mono or stereo sound. If there is a device to play it on, it is decoded in the
  /// background from now on: a piece of music takes several frames.
  static std::shared_ptr<SoundBuffer> Open(const Path& file);

  SoundBuffer(Path file, Seconds length);
  SoundBuffer(const SoundBuffer&) = delete;
  SoundBuffer& operator=(const SoundBuffer&) = delete;
  ~SoundBuffer();

  Seconds Length() const { return _length; }
  /// The library's name for the samples, for which the first call may have to wait.
  unsigned NameOn(const std::shared_ptr<AudioDevice>& device);

 private:
  struct Samples {
    std::vector<float> Values;
    int Channels = 1;
    int Rate = 0;
  };

  static Samples Decode(const Path& file);

  Path _file;
  Seconds _length;
  std::future<Samples> _decoding;
  std::weak_ptr<AudioDevice> _device;
  unsigned _name = 0;
};

}  // namespace Platform
