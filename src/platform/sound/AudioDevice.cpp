/*
 * Opens an OpenAL output, either the speakers or a loopback device that renders on request. Both
 * ways pass a Connection to Start, which refuses a second device and makes the new context
 * current. Only a weak pointer is kept here, so the device closes when its last holder lets go,
 * and Current then gives null. Record needs a device from OpenRecorder.
 */
#include "platform/sound/AudioDevice.h"

#include <stdexcept>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/core/EngineLog.h"

namespace Platform {
namespace {

std::weak_ptr<AudioDevice> current;

}  // namespace

// Owns the device and its context, either of which is null if opening failed. The order of release
// matters: a context must not be current when it is destroyed, and must be gone before its device
// closes.
struct AudioDevice::Connection {
  explicit Connection(ALCdevice* device) : Device(device) {}
  ~Connection() {
    if (Context != nullptr) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(Context);
    }
    if (Device != nullptr) alcCloseDevice(Device);
  }

  ALCdevice* Device;
  ALCcontext* Context = nullptr;
};

AudioDevice::AudioDevice(std::unique_ptr<Connection> connection) : _connection(std::move(connection)) {}
// Defined here because unique_ptr can delete a Connection only where the type is complete.
AudioDevice::~AudioDevice() = default;

std::shared_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
  // Plain stereo: on headphones the library would otherwise colour every sound to place it around the head.
  constexpr ALCint attributes[]{ALC_HRTF_SOFT, ALC_FALSE, 0};
  return Start(std::make_unique<Connection>(alcOpenDevice(nullptr)), attributes);
}

std::shared_ptr<AudioDevice> AudioDevice::OpenRecorder() {
  // Record has OpenAL write straight into Frame, so this format must match its two floats, left
  // and right.
  constexpr ALCint attributes[]{
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, RecorderRate, 0};
  return Start(std::make_unique<Connection>(alcLoopbackOpenDeviceSOFT(nullptr)), attributes);
}

std::shared_ptr<AudioDevice> AudioDevice::Current() { return current.lock(); }

std::shared_ptr<AudioDevice> AudioDevice::Start(std::unique_ptr<Connection> connection, const int* attributes) {
  // On this throw, the Connection's destructor closes the device that was just opened.
  if (!current.expired()) throw std::logic_error("An audio device is open already");
  if (connection->Device != nullptr) connection->Context = alcCreateContext(connection->Device, attributes);
  if (connection->Context == nullptr) {
    EngineLog::Info("There is no sound device, so the game plays in silence");
    return nullptr;
  }
  alcMakeContextCurrent(connection->Context);
  // Each source works out its own roll-off, which may be a curve.
  alDistanceModel(AL_NONE);

  // make_shared cannot reach the private constructor.
  std::shared_ptr<AudioDevice> device(new AudioDevice(std::move(connection)));
  current = device;
  return device;
}

std::vector<AudioDevice::Frame> AudioDevice::Record(Seconds duration) {
  // A part of a frame is dropped. Half a second gives 22,050 frames.
  std::vector<Frame> frames(static_cast<std::size_t>(duration.count() * RecorderRate));
  alcRenderSamplesSOFT(_connection->Device, frames.data(), static_cast<ALCsizei>(frames.size()));
  return frames;
}

}  // namespace Platform
