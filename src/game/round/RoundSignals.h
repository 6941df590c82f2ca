#pragma once

#include "engine/core/SignalWithCallBack.h"

namespace Plumtide::Scenes::Game::Signals {

/// Asks for the player's own clubhouse.
struct EnterToClubhouseSignal : Engine::SignalWithCallBack {
  DESCRIBE_BASES(EnterToClubhouseSignal, SignalWithCallBack)
};

/// The overlay that ends a round has played, so the results may come.
struct RoundEndAnimationEnded : Signal {
  DESCRIBE_BASES(RoundEndAnimationEnded, Signal)
};

}  // namespace Plumtide::Scenes::Game::Signals
