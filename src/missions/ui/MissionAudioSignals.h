#pragma once

// The sounds of the mission log.

#include "engine/audiosignals/IAudioSignal.h"

namespace Plumtide::Scenes::Generic::Missions::Signals::Audio {

AUDIO_SIGNAL(MissionCompletedInLog, "Generic/Missions/sfx_mission_complete.asset");

}  // namespace Plumtide::Scenes::Generic::Missions::Signals::Audio
