#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/server/TestServer.h"

namespace Testing {

/// The tutorial's stages in the order in which they are played, by the names that the game claims them by.
const std::vector<std::string>& TutorialStages();

/// Puts the account where a player stands who has played the tutorial up to `stage` (see
/// `Newcomers::PlaceInTutorial`). For a journey whose game makes its own account, set the server's
/// `Settings::TutorialStage` before the launch instead.
void PlaceInTutorial(TestServer& server, int userId, std::string_view stage);

}  // namespace Testing
