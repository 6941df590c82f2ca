// What a new player's game holds in the hub once the tutorial is over, beside a returning player's. A new player plays
// the whole tutorial by taps, on the stepped clock against the local server in this process, with every frame drawn
// and compiled templates kept as the game keeps them; then the hub's resident memory is printed, and after each of
// AFTER_TUTORIAL_ROUNDS rounds played from there (none by default). A benchmark, it fails on no figure.
// TUTORIAL_PROFILE ends the process in the hub, so that a heap profiler reports what is still held as leaked.

#include <cstdlib>

#include <fmt/format.h>

#include "platform/text/Numbers.h"
#include "server/core/Settings.h"
#include "server/core/Store.h"
#include "server/economy/Wallet.h"
#include "support/journey/TutorialRounds.h"
#include "support/journey/TutorialStages.h"
#include "support/journey/TutorialTaps.h"
#include "support/road/Road.h"
#include "support/server/TutorialAccounts.h"

namespace Testing {
namespace {

int Setting(const char* name, int otherwise) {
  const char* setting = std::getenv(name);
  return setting != nullptr ? TryParse<int>(setting).value_or(otherwise) : otherwise;
}

class AfterTheTutorial : public TutorialJourney {
 protected:
  AfterTheTutorial() { drawsFrames = true; }

  static int Starts(const std::string& stage) { return CountLogged("Current state " + stage); }

  /// Plays a stage by taps, as its script asks, until the game has gone on to the next.
  void Play(const std::string& stage, const std::string& next) {
    ASSERT_TRUE(StepUntil([&] { return Starts(stage) > 0; }, 30s)) << stage;
    TapThrough(stage, _rounds, "Coral");
    ASSERT_TRUE(StepUntil([&] { return Starts(next) > 0; }, 60s)) << stage;
  }

  /// The hub, settled: its announcement closed and the last scene's memory given back.
  void Settle() {
    WaitForState(AppState::Clubhouse, 40s);
    WaitUntilOnline();
    player.WaitUntilGone("sceneCover");
    player.WaitFor("clubhouseHud/play");
    CloseTheAnnouncement();
    StepFor(2s);
  }

  void PlayRoundsAndPrint(const std::string& who) {
    const int rounds = Setting("AFTER_TUTORIAL_ROUNDS", 0);
    const Road road;
    for (int round = 1; round <= rounds; ++round) {
      server->Change(UserId(), [&](Plumtide::Server::Account& account) {
        server->Get<Plumtide::Server::Wallet>().Give(account, {{"Coins", 10000}, {"Energy", 20}});
      });
      road.PlayRound();
      StepFor(2s);
      fmt::print("tutorial: {} after round {}: {:.1f} MB\n", who, round, ResidentMegabytes());
      std::fflush(stdout);
    }
  }

 private:
  const TutorialRounds _rounds{player};
};

TEST_F(AfterTheTutorial, ANewPlayer) {
  server->Get<Plumtide::Server::Settings>().SkipTutorial = false;
  Launch();
  ASSERT_TRUE(StepUntil([&] { return UserId() != 0 && server->Get<Plumtide::Server::Store>().Find(UserId()); }, 30s));
  const auto& stages = TutorialStages();
  for (auto stage = stages.begin(); stage != stages.end(); ++stage)
    Play(*stage, stage + 1 == stages.end() ? "Completed" : *(stage + 1));
  Settle();
  fmt::print("tutorial: new player in the hub: {:.1f} MB, {} items\n", ResidentMegabytes(), ItemsOnTheStage());
  std::fflush(stdout);
  if (std::getenv("TUTORIAL_PROFILE") != nullptr) std::quick_exit(0);
  PlayRoundsAndPrint("new player");
}

TEST_F(AfterTheTutorial, AReturningPlayer) {
  Arrive();
  Settle();
  fmt::print("tutorial: returning player in the hub: {:.1f} MB, {} items\n", ResidentMegabytes(), ItemsOnTheStage());
  std::fflush(stdout);
  if (std::getenv("TUTORIAL_PROFILE") != nullptr) std::quick_exit(0);
  PlayRoundsAndPrint("returning player");
}

}  // namespace
}  // namespace Testing
