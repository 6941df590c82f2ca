#pragma once

#include <cstdint>

#include "platform/reflection/Describe.h"

namespace Plumtide::Scenes::Lobby::Domain {

/// The player's last choice in a lobby. The server stores it under this type's name.
struct SelectedCardsData {
  DESCRIBE(SelectedCardsData, (), (GameModeId, SelectedPackId, AmountOfCards))

  /// -1 before the first choice.
  std::int64_t GameModeId = -1;
  int SelectedPackId = 0;
  int AmountOfCards = 0;
};

}  // namespace Plumtide::Scenes::Lobby::Domain
