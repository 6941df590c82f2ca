/*
 * Lists the tutorial's stages and moves an account to one of them through the server's own
 * Newcomers, within a Change of that account.
 */
#include "support/server/TutorialAccounts.h"

#include "server/accounts/Newcomers.h"

namespace Testing {

const std::vector<std::string>& TutorialStages() {
  // Built on the first call and kept, so the reference handed out stays valid.
  static const std::vector<std::string> stages{"IntroScene",       "EstablishingScene", "FirstCoreGame",
                                               "SectionUnlocking", "CardSelection",     "SecondGame",
                                               "Catalog",          "Missions",          "NameSelection"};
  return stages;
}

void PlaceInTutorial(TestServer& server, int userId, std::string_view stage) {
  server->Change(userId, [&](Plumtide::Server::Account& player) {
    server->Get<Plumtide::Server::Newcomers>().PlaceInTutorial(player, stage);
  });
}

}  // namespace Testing
