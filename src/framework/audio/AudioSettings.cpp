/*
 * Picks a sound's clip by weighted draw.
 */
#include "framework/audio/AudioSettings.h"

#include "platform/core/Random.h"

namespace CV::Framework::Audio {

AudioClip AudioSettings::PickClip() const {
  if (AudioClips.empty()) return AudioClip;

  int total = 0;
  for (const SoundPossibility& entry : AudioClips) total += entry.Possibility;
  int draw = Random::Range(0, total);
  // With weights 3 and 1, a draw of 2 gives the first entry and 3 the second.
  for (const SoundPossibility& entry : AudioClips) {
    draw -= entry.Possibility;
    if (draw < 0) return entry.AudioClip;
  }
  return AudioClips.front().AudioClip;
}

}  // namespace CV::Framework::Audio
