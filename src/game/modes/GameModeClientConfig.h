#pragma once

#include <string>

#include "engine/assets/ConfigColor.h"
#include "platform/reflection/Describe.h"

namespace Plumtide::Services::GameModes {

/// The look of a game mode. Each is a config asset in the folder Plumtide/GameModes.
struct GameModeClientConfig {
  DESCRIBE(GameModeClientConfig, (),
           (Identifier, ClientIndex, MainColor, NpcSpritePath, BackgroundSpritePath, TownNodePath))

  /// The look is for the modes whose names contain this.
  std::string Identifier;
  /// The lobby's animator selects the look by this.
  int ClientIndex = 0;
  Engine::ConfigColor MainColor;
  /// The pose on the round's overlay.
  std::string NpcSpritePath;
  /// The name of the background; empty for none of its own.
  std::string BackgroundSpritePath;
  /// The mode's part of the addresses of its town node and of its rules pop-up.
  std::string TownNodePath;
};

}  // namespace Plumtide::Services::GameModes
