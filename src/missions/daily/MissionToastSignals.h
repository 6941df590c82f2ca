#pragma once

// What the game's missions service tells the toasts and the rows.

#include <cstdint>

#include "engine/audiosignals/IAudioSignal.h"
#include "engine/core/SignalWithCallBack.h"
#include "framework/core/signals/Signal.h"
#include "missions/daily/PTDMissionData.h"
#include "missions/service/domain/MissionData.h"
#include "platform/core/Callback.h"

namespace Plumtide::Scenes::Generic::Missions::Signals {

struct MissionProgressUpdatedSignal : CV::Framework::Core::Signals::Domain::Signal {
  DESCRIBE(MissionProgressUpdatedSignal, (Signal), (PtdMissionData, PreviousProgress))

  Services::Missions::PTDMissionPtr PtdMissionData;
  std::int64_t PreviousProgress = 0;
};

/// Its reward was not collected in time.
struct MissionExpiredSignal : CV::Framework::Core::Signals::Domain::Signal {
  DESCRIBE(MissionExpiredSignal, (Signal), (PtdMissionData))

  Services::Missions::PTDMissionPtr PtdMissionData;
};

/// The player hands goods over to the giver. Also the sound of it.
struct GiveAwayClickSignal : Engine::SignalWithCallBack, Engine::Audio::IAudioSignal {
  DESCRIBE(GiveAwayClickSignal, (SignalWithCallBack, IAudioSignal), (MissionData))
  static constexpr const char* SettingName() { return "Generic/Missions/sfx_mission_give.asset"; }
  void Clear() { *this = {}; }

  CV::Framework::Missions::Core::MissionPtr MissionData;
};

}  // namespace Plumtide::Scenes::Generic::Missions::Signals
