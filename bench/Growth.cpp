// How much the game grows over many rounds. A returning player plays them one after another by taps, from the hub
// through the lobby, the round and its results back home, on the stepped clock against the local server in this
// process, with every frame drawn. After each round the resident memory in the hub is printed; a benchmark, it fails on
// no figure. GROWTH_ROUNDS sets the number of rounds (default 25); GROWTH_PROFILE ends the process after the last one,
// so that a heap profiler such as heaptrack reports what is still held as leaked.

#include <cstdlib>

#include <fmt/format.h>

#include "platform/text/Numbers.h"
#include "server/economy/Wallet.h"
#include "support/journey/Journey.h"
#include "support/road/Road.h"

namespace Testing {
namespace {

struct Growth : Journey {
  Growth() { drawsFrames = true; }
};

TEST_F(Growth, OverManyRounds) {
  const char* setting = std::getenv("GROWTH_ROUNDS");
  const int rounds = setting != nullptr ? TryParse<int>(setting).value_or(25) : 25;
  Arrive();
  const Road road;
  CheckLogSoFar();
  fmt::print("growth: round 0: {:.1f} MB, {} items\n", ResidentMegabytes(), ItemsOnTheStage());
  for (int round = 1; round <= rounds; ++round) {
    // Enough for the dearest cards, which the bots' luck would soon leave the player without.
    server->Change(UserId(), [&](Plumtide::Server::Account& account) {
      server->Get<Plumtide::Server::Wallet>().Give(account, {{"Coins", 10000}, {"Energy", 20}});
    });
    road.PlayRound();
    // The memory that the last scene freed goes back a little after it has gone. The log that the test keeps is not the
    // game's.
    StepFor(2s);
    CheckLogSoFar();
    fmt::print("growth: round {}: {:.1f} MB, {} items\n", round, ResidentMegabytes(), ItemsOnTheStage());
    std::fflush(stdout);
  }
  // For a heap profiler, which then sees what the game holds after the last round as never freed.
  if (std::getenv("GROWTH_PROFILE") != nullptr) std::quick_exit(0);
}

}  // namespace
}  // namespace Testing
