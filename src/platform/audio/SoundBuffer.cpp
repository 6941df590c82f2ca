/*
 * Takes a sound's length from its file at once, and decodes the samples into an OpenAL buffer when
 * a device first asks for their name. The buffer belongs to the device that NameOn remembers.
 */
#include "platform/audio/SoundBuffer.h"

#include <vector>

#include <AL/al.h>
#include <AL/alext.h>
#include <sndfile.hh>

namespace Platform {
namespace {

constexpr int Stereo = 2;

bool IsPlayable(const SndfileHandle& sound) {
  return sound.error() == SF_ERR_NO_ERROR && sound.channels() <= Stereo && sound.frames() > 0 &&
         sound.frames() != SF_COUNT_MAX;
}

}  // namespace

std::shared_ptr<SoundBuffer> SoundBuffer::Open(const Path& file) {
  const SndfileHandle sound(file.c_str());
  if (!IsPlayable(sound)) return nullptr;
  return std::make_shared<SoundBuffer>(file, Seconds(static_cast<double>(sound.frames()) / sound.samplerate()));
}

SoundBuffer::~SoundBuffer() {
  // A buffer that was never named has an empty device pointer, which counts as expired, so nothing
  // is deleted for it.
  if (!_device.expired()) alDeleteBuffers(1, &_name);
}

unsigned SoundBuffer::NameOn(const std::shared_ptr<AudioDevice>& device) {
  if (_device.lock() != device) {
    _device = device;
    alGenBuffers(1, &_name);
    Decode();
  }
  return _name;
}

void SoundBuffer::Decode() {
  SndfileHandle sound(_file.c_str());
  if (!IsPlayable(sound)) return;
  std::vector<float> samples(sound.frames() * sound.channels());
  // Fewer frames may be read than the header promised: 900 of 1000 stereo frames leave 1800
  // floats.
  samples.resize(sound.readf(samples.data(), sound.frames()) * sound.channels());
  alBufferData(_name, sound.channels() == Stereo ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(float)), sound.samplerate());
}

}  // namespace Platform
