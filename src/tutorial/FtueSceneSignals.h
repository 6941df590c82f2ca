#pragma once

// How the tutorial asks for its scenes. `ExtraBindings` puts its scripted services into the new scene's container.

#include "engine/core/SignalWithCallBack.h"

namespace Plumtide::Services::FTUE {

/// The tutorial's requests, whose contents the log leaves out.
struct IFtueSignal : ISignal {
  DESCRIBE_BASES(IFtueSignal, ISignal)
};

struct LoadIntroCinematicSignal : Engine::SignalWithCallBack, IFtueSignal {
  DESCRIBE_BASES(LoadIntroCinematicSignal, SignalWithCallBack, IFtueSignal)
};

struct IntroCinematicLoadedSignal : Signal {
  DESCRIBE_BASES(IntroCinematicLoadedSignal, Signal)
};

struct LoadFTUEClubhouseSignal : Engine::SignalWithCallBack, IFtueSignal {
  DESCRIBE_BASES(LoadFTUEClubhouseSignal, SignalWithCallBack, IFtueSignal)
  Callback<void(Container&)> ExtraBindings;
};

struct LoadFTUEGameSceneSignal : Signal, IFtueSignal {
  DESCRIBE_BASES(LoadFTUEGameSceneSignal, Signal, IFtueSignal)
  Callback<void(Container&)> ExtraBindings;
};

struct LoadFTUELobbySceneSignal : Signal, IFtueSignal {
  DESCRIBE_BASES(LoadFTUELobbySceneSignal, Signal, IFtueSignal)
  Callback<void(Container&)> ExtraBindings;
};

struct LoadFTUEResultSceneSignal : Signal, IFtueSignal {
  DESCRIBE_BASES(LoadFTUEResultSceneSignal, Signal, IFtueSignal)
  Callback<void(Container&)> ExtraBindings;
};

/// Asks for the real clubhouse.
struct FinishFtueSignal : Signal, IFtueSignal {
  DESCRIBE_BASES(FinishFtueSignal, Signal, IFtueSignal)
};

}  // namespace Plumtide::Services::FTUE
