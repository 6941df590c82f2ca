#pragma once

#include <string>
#include <vector>

#include "platform/reflection/Describe.h"

namespace Plumtide::PlatformClient::Messages::Sync::Game::Domain {

/// A pattern that the server has confirmed on a card.
struct GamePattern {
  DESCRIBE(GamePattern, (), (Name, OccurredCellIndexes, PatternMask, Points))

  std::string Name;
  std::vector<int> OccurredCellIndexes;
  int PatternMask = 0;
  int Points = 0;
};

}  // namespace Plumtide::PlatformClient::Messages::Sync::Game::Domain
