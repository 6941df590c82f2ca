#pragma once

// How the tutorial asks for its scenes. `ExtraBindings` puts its scripted services into the new scene's container.

#include "engine/core/SignalWithCallBack.h"

namespace Plumtide::Services::Ftue {

struct LoadIntroCinematicSignal : Engine::SignalWithCallBack {
  DESCRIBE_BASES(LoadIntroCinematicSignal, SignalWithCallBack)
};

struct IntroCinematicLoadedSignal : Signal {
  DESCRIBE_BASES(IntroCinematicLoadedSignal, Signal)
};

struct LoadFTUEClubhouseSignal : Engine::SignalWithCallBack {
  DESCRIBE_BASES(LoadFTUEClubhouseSignal, SignalWithCallBack)
  Callback<void(Container&)> ExtraBindings;
};

struct LoadFTUEGameSceneSignal : Signal {
  DESCRIBE_BASES(LoadFTUEGameSceneSignal, Signal)
  Callback<void(Container&)> ExtraBindings;
};

struct LoadFTUELobbySceneSignal : Signal {
  DESCRIBE_BASES(LoadFTUELobbySceneSignal, Signal)
  Callback<void(Container&)> ExtraBindings;
};

struct LoadFTUEResultSceneSignal : Signal {
  DESCRIBE_BASES(LoadFTUEResultSceneSignal, Signal)
  Callback<void(Container&)> ExtraBindings;
};

/// Asks for the real clubhouse.
struct FinishFtueSignal : Signal {
  DESCRIBE_BASES(FinishFtueSignal, Signal)
};

}  // namespace Plumtide::Services::Ftue
