#pragma once

#include "platform/reflection/Describe.h"

namespace Plumtide::Services::Game::Domain {

/// Stored for the player as a user config.
struct GamesPlayedData {
  DESCRIBE(GamesPlayedData, (), (AmountOfGamesPlayed, HasAcceptedPopUp, HasDoneCatalogOnBoarding))

  int AmountOfGamesPlayed = 0;
  bool HasAcceptedPopUp = false;
  bool HasDoneCatalogOnBoarding = false;
};

}  // namespace Plumtide::Services::Game::Domain
