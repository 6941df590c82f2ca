/*
 * Reads a sound file's header for its length and decodes its samples to floats on another thread.
 * NameOn collects them and hands them to OpenAL when it meets a new device. The future gives its
 * result once, so a later device makes the calling thread decode the file again.
 */
#include "platform/sound/SoundBuffer.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <sndfile.hh>

#include "platform/sound/AudioDevice.h"

namespace Platform {
namespace {

constexpr int Stereo = 2;

bool IsPlayable(const SndfileHandle& sound) {
  // Open divides the frame count by the rate and Decode sizes its vector by it, so neither zero
  // nor SF_COUNT_MAX may pass.
  return sound.error() == SF_ERR_NO_ERROR && sound.channels() <= Stereo && sound.frames() > 0 &&
         sound.frames() != SF_COUNT_MAX;
}

}  // namespace

std::shared_ptr<SoundBuffer> SoundBuffer::Open(const Path& file) {
  const SndfileHandle sound(file.c_str());
  if (!IsPlayable(sound)) return nullptr;
  return std::make_shared<SoundBuffer>(file, Seconds(static_cast<double>(sound.frames()) / sound.samplerate()));
}

SoundBuffer::SoundBuffer(Path file, Seconds length) : _file(std::move(file)), _length(length) {
  if (AudioDevice::Current()) _decoding = std::async(std::launch::async, Decode, _file);
}

SoundBuffer::~SoundBuffer() {
  if (!_device.expired()) alDeleteBuffers(1, &_name);
}

unsigned SoundBuffer::NameOn(const std::shared_ptr<AudioDevice>& device) {
  if (_device.lock() == device) return _name;
  _device = device;
  alGenBuffers(1, &_name);
  const Samples samples = _decoding.valid() ? _decoding.get() : Decode(_file);
  if (!samples.Values.empty()) {
    alBufferData(_name, samples.Channels == Stereo ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32,
                 samples.Values.data(), static_cast<ALsizei>(samples.Values.size() * sizeof(float)), samples.Rate);
  }
  return _name;
}

SoundBuffer::Samples SoundBuffer::Decode(const Path& file) {
  SndfileHandle sound(file.c_str());
  if (!IsPlayable(sound)) return {};
  std::vector<float> values(sound.frames() * sound.channels());
  // A truncated file yields fewer frames than its header claims: if 900 of 1000 stereo frames can
  // be read, 1800 of the 2000 floats stay.
  values.resize(sound.readf(values.data(), sound.frames()) * sound.channels());
  return {std::move(values), sound.channels(), sound.samplerate()};
}

}  // namespace Platform
