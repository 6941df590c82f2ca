#pragma once

#include <string>
#include <vector>

#include "platform/reflection/Describe.h"

namespace Plumtide::Scenes::Clubhouse::UI::Town::PopUps::GameModes::Domain {

/// The game modes whose description the player has seen in the town, by the keys of the descriptions.
struct ViewedGameModeDescriptionsData {
  DESCRIBE(ViewedGameModeDescriptionsData, (), (ViewedGameModeDescriptions))
  std::vector<std::string> ViewedGameModeDescriptions;
};

}  // namespace Plumtide::Scenes::Clubhouse::UI::Town::PopUps::GameModes::Domain
