#pragma once

#include <string>

#include "framework/core/signals/Signal.h"

namespace Plumtide::Scenes::Generic::GameEvents {

/// The base of what happens in the game and may start a story, such as a section being built.
struct GameEventSignal : Signal {
  DESCRIBE_BASES(GameEventSignal, Signal)
};

/// The player has placed an item that they did not have before.
struct ItemObtainedEvent : GameEventSignal {
  DESCRIBE(ItemObtainedEvent, (GameEventSignal), (ItemAssetName))
  std::string ItemAssetName;
};

}  // namespace Plumtide::Scenes::Generic::GameEvents
