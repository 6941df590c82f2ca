#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/server/TestServer.h"

namespace Testing {

/// The tutorial's stages in the order in which they are played, by the names that the game claims them by.
const std::vector<std::string>& TutorialStages();

/// Puts the account where a player stands who has played the tutorial up to `stage`: that stage stored as the one to
/// play, every stage before it claimed and paid, the bingo hall built once "SectionUnlocking" is behind, the table set
/// bought, unpacked and placed once "Catalog" is. "Completed" stands behind all of them.
void PlaceInTutorial(TestServer& server, int userId, std::string_view stage);

}  // namespace Testing
