#include "server/core/Settings.h"
#include "support/journey/Journey.h"
#include "support/journey/TutorialRounds.h"
#include "tutorial/IFtueService.h"

namespace Testing {
namespace {

struct Tutorial : Journey {
  Tutorial() { server->Get<Plumtide::Server::Settings>().SkipTutorial = false; }
};

TEST_F(Tutorial, ANewPlayerIsLedStageByStageToTheHubWhereAStageWithoutItsScriptIsClaimedAsItIs) {
  const TutorialRounds rounds(player);
  Launch();
  rounds.PlayTheFirstRound();
  rounds.PlayTheSecondRound();
  WaitForState(AppState::Clubhouse, 40s);
  for (const char* stage : {"IntroScene", "EstablishingScene", "FirstCoreGame", "SectionUnlocking", "CardSelection",
                            "SecondGame", "Catalog", "Missions", "NameSelection"}) {
    EXPECT_TRUE(WasLogged(std::string("Current state ") + stage)) << stage;
  }
  EXPECT_TRUE(WasLogged("Current state Completed"));
  EXPECT_FALSE(Get<Plumtide::Services::Ftue::IFtueService>().HasUnfinishedFtue());
  EXPECT_EQ(server.AccountOf(UserId()).ClaimedTutorialSteps.size(), 9u);
  player.WaitFor("clubhouseHud/play");
  Quit();

  // A finished player is not led again.
  const int shownBefore = CountLogged("Current state");
  Arrive();
  EXPECT_EQ(State(), AppState::Clubhouse);
  EXPECT_EQ(CountLogged("Current state"), shownBefore);
}

}  // namespace
}  // namespace Testing
