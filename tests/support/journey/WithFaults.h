#pragma once

#include <array>
#include <cstdio>
#include <functional>
#include <random>
#include <string_view>

#include "app/connection/IConnectionMonitorService.h"
#include "platform/outside/Store.h"
#include "protocol/game/PlumtideProtocol.h"
#include "server/core/Account.h"
#include "server/core/Faults.h"
#include "server/core/Sockets.h"
#include "server/economy/Wallet.h"
#include "support/journey/Journey.h"
#include "ui/inventory/IInventoryService.h"

namespace Testing {

enum class Fault { DroppedSocket, StalledReply, KilledServer };

inline std::string_view NameOf(Fault fault) {
  constexpr std::array names{"a dropped socket", "a stalled reply", "a killed server"};
  return names.at(static_cast<std::size_t>(fault));
}

/// As a parameterized test's name ends.
inline std::string_view CaseNameOf(Fault fault) {
  constexpr std::array names{"DroppedSocket", "StalledReply", "KilledServer"};
  return names.at(static_cast<std::size_t>(fault));
}

/// A journey that strikes the connection, and then plays on as the player would. When in its moment a fault strikes
/// comes from a seed, which a failure prints and PLUMTIDE_SEED sets.
template <class Base = Journey>
struct WithFaults : Base {
  WithFaults() {
    // What a fault makes the game and the server say on the way.
    for (const char* text : {"Socket error", "Connection refused", "Failed to complete loading task",
                             "Remote host closed", "SignIn Error", "Connection closed"}) {
      AllowError(text);
    }
    // Also for what the log check finds once the test has ended, outside the test's own trace.
    std::printf("PLUMTIDE_SEED=%u\n", seed);
  }

  Plumtide::Server::Sockets& Sockets() { return this->server->template Get<Plumtide::Server::Sockets>(); }

  Seconds Somewhen(Seconds most) {
    return std::chrono::duration_cast<Seconds>(most * std::uniform_real_distribution(0.0, 1.0)(random));
  }

  /// Holds back the server's next answer of this kind, or to this route of the web API, for a minute, so that a
  /// fault that follows strikes while the game waits for it, after the server has acted.
  void HoldTheAnswer(const Plumtide::Server::Faults::Target& answer) { this->server.Faults().Delay(answer, 60s); }

  /// Within the next two seconds.
  void Inflict(Fault fault) {
    StepFor(Somewhen(2s));
    switch (fault) {
      case Fault::DroppedSocket:
        Sockets().CutAll();
        // Until the game has heard of it, it still looks as it did.
        StepFor(1s);
        return;
      case Fault::StalledReply:
        // The keepalive goes unanswered for a while, as if the server hung.
        for (int ping = 0; ping < 4; ++ping) this->server.Faults().Delay(Nio::Protocol::C_PONG, 10s + Somewhen(10s));
        return;
      case Fault::KilledServer:
        this->server.Stop();
        StepFor(1s + Somewhen(15s));
        this->server.Start();
        return;
    }
  }

  bool IsAtAWorkingScreen() const {
    using Plumtide::Services::AppStates::AppState;
    const AppState state = Journey::State();
    const bool isPlaying = state == AppState::Clubhouse || state == AppState::Lobby || state == AppState::Game ||
                           state == AppState::ResultScreen;
    const auto& monitor = Journey::Get<Plumtide::Services::Connection::IConnectionMonitorService>();
    return isPlaying && *monitor.IsConnectedAndLoggedIn() && !this->player.Sees("sceneCover") &&
           !this->player.Sees("dialog");
  }

  /// Taps through what the game asks, until the player can play on. A dialog whose button does nothing fails.
  void PlayOn() {
    PlayOn([&] { return IsAtAWorkingScreen(); });
  }

  /// The same, until the game has got where `isOn` says.
  void PlayOn(const std::function<bool()>& isOn) {
    for (int dialogs = 0; dialogs < 5; ++dialogs) {
      if (!StepUntil([&] { return this->player.Sees("dialog/first") || isOn(); }, 120s)) {
        throw std::runtime_error(fmt::format("The game is stuck in {}", Journey::State()));
      }
      if (!this->player.Sees("dialog/first")) return;
      StepFor(500ms);
      // A dialog may close by itself meanwhile, as one that the reconnect makes moot.
      if (!this->player.Sees("dialog/first")) continue;
      this->player.Tap("dialog/first");
      if (!StepUntil([&] { return !this->player.Sees("dialog/first"); }, 10s)) {
        throw std::runtime_error("The dialog's button does nothing");
      }
    }
    throw std::runtime_error("The dialogs keep coming");
  }

  void ExpectTheServersBalances() {
    using Plumtide::CurrencyType;
    auto& inventory = Journey::Get<Plumtide::Services::Inventory::IInventoryService>();
    for (const auto& [currency, name] : {std::pair{CurrencyType::Coins, "Coins"},
                                         {CurrencyType::Diamonds, "Diamonds"},
                                         {CurrencyType::Energy, "Energy"}}) {
      // The server's word may still be on its way.
      const auto held = [&] { return Plumtide::Server::Wallet::Balance(this->server.AccountOf(this->UserId()), name); };
      EXPECT_TRUE(StepUntil([&] { return inventory.GetCurrencyCount(currency) == held(); }, 10s))
          << name << ": " << inventory.GetCurrencyCount(currency) << " shown, " << held() << " held";
    }
  }

  /// A purchase with real money that a fault has broken off goes on at the next start, where the store tells of it
  /// again: then what the server was paid for is delivered once, and the store keeps nothing open.
  void ExpectThePurchaseSettledAfterARestart(const std::string& product, std::int64_t diamondsBefore,
                                             std::int64_t diamondsBought) {
    this->Quit();
    this->Arrive();
    const auto isOpen = [&] {
      const auto held = Journey::Get<IStore>().WithId(product);
      return held && !held->TransactionId.empty();
    };
    EXPECT_TRUE(StepUntil([&] { return !isOpen(); }, 30s)) << "the store's purchase stays open";
    const auto& payments = this->server.AccountOf(this->UserId()).Payments;
    EXPECT_TRUE(std::ranges::all_of(payments, [](const auto& payment) { return payment.second.Delivered; }))
        << "a payment is not delivered";
    const std::int64_t diamonds = Plumtide::Server::Wallet::Balance(this->server.AccountOf(this->UserId()), "Diamonds");
    EXPECT_EQ(diamonds, diamondsBefore + (payments.empty() ? 0 : diamondsBought));
    ExpectTheServersBalances();
  }

  const std::uint32_t seed = Journey::Seed();
  std::mt19937 random{seed};
};

}  // namespace Testing
