// The tutorial's two rounds, played by taps by a new player against the local server, with Devade's coaching.

#include "server/core/Account.h"
#include "server/core/Settings.h"
#include "support/journey/Journey.h"
#include "support/journey/TutorialRounds.h"

namespace Testing {
namespace {

struct TutorialRoundsJourney : Journey {
  TutorialRoundsJourney() { server->Get<Plumtide::Server::Settings>().SkipTutorial = false; }

  bool HasClaimed(const std::string& stage) const {
    return server.AccountOf(UserId()).ClaimedTutorialSteps.contains(stage);
  }
};

TEST_F(TutorialRoundsJourney, ANewPlayerIsCoachedThroughTheFirstRoundAndPlaysTheSecondAgainstTheBots) {
  const TutorialRounds rounds(player, true);
  Launch();
  rounds.PlayTheFirstRound();
  ASSERT_TRUE(StepUntil([&] { return HasClaimed("FirstCoreGame"); }, 30s));
  rounds.PlayTheSecondRound();
  ASSERT_TRUE(StepUntil([&] { return HasClaimed("SecondGame"); }, 30s));
}

}  // namespace
}  // namespace Testing
