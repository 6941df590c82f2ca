#pragma once

#include <memory>
#include <vector>

#include "platform/core/Time.h"

namespace Platform {

/// Where the sound goes, for as long as somebody holds it. There is one at most. Without one, every AudioSource
/// behaves as ever, in silence.
class AudioDevice {
 public:
  struct Frame {
    float Left;
    float Right;
  };
  static constexpr int RecorderRate = 44100;

  /// The system's default output. Null if there is none.
  static std::shared_ptr<AudioDevice> OpenSpeakers();
  /// An output that mixes only when Record asks it to.
  static std::shared_ptr<AudioDevice> OpenRecorder();
  static std::shared_ptr<AudioDevice> Current();

  ~AudioDevice();

  /// What a recorder plays next.
  std::vector<Frame> Record(Seconds duration);

 private:
  struct Connection;

  explicit AudioDevice(std::unique_ptr<Connection> connection);
  static std::shared_ptr<AudioDevice> Start(std::unique_ptr<Connection> connection, const int* attributes);

  std::unique_ptr<Connection> _connection;
};

}  // namespace Platform
