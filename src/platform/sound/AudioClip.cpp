/*
 * Turns a sound's address, given directly or in JSON, into a clip. If the address finds no file or
 * the file does not open, the clip stays empty and a warning is logged.
 */
#include "platform/sound/AudioClip.h"

#include <fmt/format.h>

#include "platform/core/EngineLog.h"
#include "platform/json/Json.h"
#include "platform/sound/SoundBuffer.h"

namespace Platform {

AudioClip AudioClip::Load(std::string_view address) {
  AudioClip clip;
  if (const auto file = Paths::OfAddress("sounds", address, ".ogg")) clip._buffer = SoundBuffer::Open(*file);
  if (!clip) EngineLog::Warning(fmt::format("The sound {} cannot be read", address));
  return clip;
}

Seconds AudioClip::Length() const { return _buffer ? _buffer->Length() : Seconds(); }

// Null means no sound on purpose, so it skips Load and its warning.
void AudioClip::FromJson(const Json& json) { *this = json.IsNull() ? AudioClip() : Load(json.AsText()); }

}  // namespace Platform
