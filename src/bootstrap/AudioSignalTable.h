#pragma once

#include "engine/audiosignals/AudioMapper.h"

namespace Plumtide {

/// Every signal of the game that names a sound.
Engine::Audio::AudioSignalTypes AllAudioSignals();

}  // namespace Plumtide
