// Each fault of the connection in each state of the game. Where and when in the state it strikes comes from a seed,
// which a failure prints and PLUMTIDE_SEED sets.

#include "clubhouse/ClubhouseSignals.h"
#include "game/lobby/ILobbyService.h"
#include "support/journey/WithFaults.h"

namespace Testing {
namespace {

using namespace Plumtide;

enum class Where { Preloading, Clubhouse, Lobby, Round, Results };

std::string_view NameOf(Where where) {
  constexpr std::array names{"preloading", "the clubhouse", "the lobby", "a round", "the results"};
  return names.at(static_cast<std::size_t>(where));
}

struct FaultsEverywhere : WithFaults<>, testing::WithParamInterface<std::tuple<Where, Fault>> {
  FaultsEverywhere() {
    // A server that goes away while the hub loads after preloading ends that load, at once when the connection is
    // lost, or after fifteen seconds when the game's socket never came up. The game reports it, and starts again
    // from the splash.
    AllowError("Scene Clubhouse was not loaded. Exception: The operation was canceled.");
  }

  void Reach(Where where) {
    switch (where) {
      case Where::Preloading:
        Launch();
        WaitForState(AppState::Preloading);
        return;
      case Where::Clubhouse:
        Arrive();
        return;
      case Where::Lobby:
        Arrive();
        player.Tap("clubhouseHud/play");
        WaitForState(AppState::Lobby, 40s);
        player.WaitFor("lobby");
        return;
      case Where::Results:
        // The bots of the server end the round without the player's help.
        Reach(Where::Round);
        if (!StepUntil([&] { return State() == AppState::ResultScreen; }, 400s, 250ms)) {
          throw std::runtime_error(fmt::format("The round never ends, the game is in {}", State()));
        }
        player.WaitFor("resultsScreen");
        return;
      case Where::Round: {
        Arrive();
        Send<Scenes::Clubhouse::Signals::EnterToLobbySignal>();
        WaitForState(AppState::Lobby, 40s);
        auto& lobby = Get<Services::Lobby::ILobbyService>();
        lobby.BuyCards((*lobby.CurrentGameMode())->Data->CardPackData.front(), 1, {});
        if (!StepUntil([&] { return lobby.IsCardBought(); })) throw std::runtime_error("No card was bought");
        lobby.EnterMatchmaking();
        WaitForState(AppState::Game, 60s);
        player.WaitFor("gameScreen/cardSlot0/card");
        return;
      }
    }
  }
};

TEST_P(FaultsEverywhere, LeaveThePlayerAtAWorkingScreenWithTheServersBalances) {
  const auto [where, fault] = GetParam();
  SCOPED_TRACE(fmt::format("{} in {}, PLUMTIDE_SEED={}", NameOf(fault), NameOf(where), seed));
  try {
    Reach(where);
    Inflict(fault);
    PlayOn();
    ExpectTheServersBalances();
  } catch (const std::exception& failure) {
    player.Screenshot(fmt::format("fault-{}-{}", static_cast<int>(where), static_cast<int>(fault)));
    FAIL() << failure.what();
  }
}

std::string CaseName(const testing::TestParamInfo<std::tuple<Where, Fault>>& info) {
  constexpr std::array wheres{"Preloading", "Clubhouse", "Lobby", "Round", "Results"};
  const auto [where, fault] = info.param;
  return fmt::format("{}In{}", CaseNameOf(fault), wheres.at(static_cast<int>(where)));
}

INSTANTIATE_TEST_SUITE_P(Journeys, FaultsEverywhere,
                         testing::Combine(testing::Values(Where::Preloading, Where::Clubhouse, Where::Lobby,
                                                          Where::Round, Where::Results),
                                          EveryFault()),
                         CaseName);

}  // namespace
}  // namespace Testing
