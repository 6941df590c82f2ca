#pragma once

// The sounds of the results screen.

#include "engine/audiosignals/IAudioSignal.h"

namespace Plumtide::Scenes::Results::Signals {

AUDIO_SIGNAL(BingoPrizeHighlighted, "Result/sfx_prizehighlight.asset");

namespace Audio {
AUDIO_SIGNAL(ResultsStartCelebration, "Result/sfx_celebration.asset");
}  // namespace Audio

}  // namespace Plumtide::Scenes::Results::Signals
