// Each fault of the connection in each state of the game. Where and when in the state it strikes comes from a seed,
// which a failure prints and PLUMTIDE_SEED sets.

#include <cstdio>
#include <random>

#include "app/connection/IConnectionMonitorService.h"
#include "clubhouse/ClubhouseSignals.h"
#include "game/lobby/ILobbyService.h"
#include "protocol/game/PlumtideProtocol.h"
#include "server/core/Sockets.h"
#include "server/economy/Wallet.h"
#include "support/journey/Journey.h"
#include "ui/inventory/IInventoryService.h"

namespace Testing {
namespace {

using namespace Plumtide;

enum class Fault { DroppedSocket, StalledReply, KilledServer };
enum class Where { Preloading, Clubhouse, Lobby, Round, Results };

std::string_view NameOf(Fault fault) {
  constexpr std::array names{"a dropped socket", "a stalled reply", "a killed server"};
  return names.at(static_cast<std::size_t>(fault));
}

std::string_view NameOf(Where where) {
  constexpr std::array names{"preloading", "the clubhouse", "the lobby", "a round", "the results"};
  return names.at(static_cast<std::size_t>(where));
}

struct FaultsEverywhere : Journey, testing::WithParamInterface<std::tuple<Where, Fault>> {
  FaultsEverywhere() {
    // What a fault makes the game and the server say on the way.
    for (const char* text : {"Socket error", "Connection refused", "Failed to complete loading task",
                             "Remote host closed", "SignIn Error", "Connection closed"}) {
      AllowError(text);
    }
    // A server that goes away while the hub loads after preloading ends that load, at once when the connection is
    // lost, or after fifteen seconds when the game's socket never came up. The game reports it, and starts again
    // from the splash.
    AllowError("Scene Clubhouse was not loaded. Exception: The operation was canceled.");
  }

  Server::Sockets& Sockets() { return server->Get<Server::Sockets>(); }

  Seconds Somewhen(Seconds most) {
    return std::chrono::duration_cast<Seconds>(most * std::uniform_real_distribution(0.0, 1.0)(random));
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
        Send<Scenes::Clubhouse::EnterToLobbySignal>();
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

  void Inflict(Fault fault) {
    StepFor(Somewhen(2s));
    switch (fault) {
      case Fault::DroppedSocket:
        Sockets().CutAll();
        return;
      case Fault::StalledReply:
        // The keepalive goes unanswered for a while, as if the server hung.
        for (int ping = 0; ping < 4; ++ping) server.Faults().Delay(Nio::Protocol::C_PONG, 10s + Somewhen(10s));
        return;
      case Fault::KilledServer:
        server.Stop();
        StepFor(1s + Somewhen(15s));
        server.Start();
        return;
    }
  }

  bool IsAtAWorkingScreen() const {
    const AppState state = State();
    const bool isPlaying = state == AppState::Clubhouse || state == AppState::Lobby || state == AppState::Game ||
                           state == AppState::ResultScreen;
    const auto& monitor = Get<Services::Connection::IConnectionMonitorService>();
    return isPlaying && *monitor.IsConnectedAndLoggedIn() && !player.Sees("sceneCover") && !player.Sees("dialog");
  }

  /// Taps through what the game asks, until the player can play on. A dialog whose button does nothing fails.
  void PlayOn() {
    for (int dialogs = 0; dialogs < 5; ++dialogs) {
      if (!StepUntil([&] { return player.Sees("dialog/first") || IsAtAWorkingScreen(); }, 120s)) {
        throw std::runtime_error(fmt::format("The game is stuck in {}", State()));
      }
      if (!player.Sees("dialog/first")) return;
      StepFor(500ms);
      player.Tap("dialog/first");
      if (!StepUntil([&] { return !player.Sees("dialog/first"); }, 10s)) {
        throw std::runtime_error("The dialog's button does nothing");
      }
    }
    throw std::runtime_error("The dialogs keep coming");
  }

  void ExpectTheServersBalances() {
    auto& inventory = Get<Services::Inventory::IInventoryService>();
    for (const auto& [currency, name] : {std::pair{CurrencyType::Coins, "Coins"},
                                         {CurrencyType::Diamonds, "Diamonds"},
                                         {CurrencyType::Energy, "Energy"}}) {
      // The server's word may still be on its way.
      const auto held = [&] { return Server::Wallet::Balance(server.AccountOf(UserId()), name); };
      EXPECT_TRUE(StepUntil([&] { return inventory.GetCurrencyCount(currency) == held(); }, 10s))
          << name << ": " << inventory.GetCurrencyCount(currency) << " shown, " << held() << " held";
    }
  }

  const std::uint32_t seed = Seed();
  std::mt19937 random{seed};
};

TEST_P(FaultsEverywhere, LeaveThePlayerAtAWorkingScreenWithTheServersBalances) {
  const auto [where, fault] = GetParam();
  SCOPED_TRACE(fmt::format("{} in {}, PLUMTIDE_SEED={}", NameOf(fault), NameOf(where), seed));
  // Also for what the log check finds once the test has ended, outside the trace.
  std::printf("PLUMTIDE_SEED=%u\n", seed);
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
  constexpr std::array faults{"DroppedSocket", "StalledReply", "KilledServer"};
  const auto [where, fault] = info.param;
  return fmt::format("{}In{}", faults.at(static_cast<int>(fault)), wheres.at(static_cast<int>(where)));
}

INSTANTIATE_TEST_SUITE_P(
    Journeys, FaultsEverywhere,
    testing::Combine(testing::Values(Where::Preloading, Where::Clubhouse, Where::Lobby, Where::Round, Where::Results),
                     testing::Values(Fault::DroppedSocket, Fault::StalledReply, Fault::KilledServer)),
    CaseName);

}  // namespace
}  // namespace Testing
