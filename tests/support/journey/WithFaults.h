#pragma once

#include <array>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>

#include "app/connection/IConnectionMonitorService.h"
#include "platform/outside/Store.h"
#include "protocol/game/PlumtideProtocol.h"
#include "server/core/Account.h"
#include "server/core/Faults.h"
#include "server/core/Sockets.h"
#include "server/core/WebApi.h"
#include "server/economy/Wallet.h"
#include "support/journey/Journey.h"
#include "ui/bag/IInventoryService.h"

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

/// Every fault, as a parameterized test takes them.
inline auto EveryFault() { return testing::Values(Fault::DroppedSocket, Fault::StalledReply, Fault::KilledServer); }

/// When in an exchange with the server a fault strikes: while the game's request is on its way, before the server
/// has acted on it, or once the server has acted, while its answer is on its way.
enum class Moment { Before, After };

/// Both moments, as a parameterized test takes them.
inline auto EveryMoment() { return testing::Values(Moment::Before, Moment::After); }

/// As a trace tells it: "a dropped socket before a claim".
inline std::string_view NameOf(Moment moment) { return moment == Moment::Before ? "before" : "after"; }

/// As a parameterized test's name goes on: "DroppedSocketBeforeClaim".
inline std::string_view CaseNameOf(Moment moment) { return moment == Moment::Before ? "Before" : "After"; }

/// Where a purchase, from the shop window or from a promotion, is struck: one for diamonds while the game's request or
/// the server's answer is on its way, and one for real money once the store has been paid, while the receipt is on its
/// way, while the server takes it, while the game's request for the delivery is on its way, or while the server
/// delivers.
enum class PurchaseStep { DiamondsAsked, DiamondsSpent, ReceiptAsked, ReceiptSent, DeliveryAsked, Delivering };

inline bool IsForDiamonds(PurchaseStep step) {
  return step == PurchaseStep::DiamondsAsked || step == PurchaseStep::DiamondsSpent;
}

/// As a parameterized test's name ends: "DroppedSocketDiamondsAsked".
inline std::string PurchaseFaultName(const testing::TestParamInfo<std::tuple<PurchaseStep, Fault>>& info) {
  constexpr std::array steps{"DiamondsAsked", "DiamondsSpent", "ReceiptAsked",
                             "ReceiptSent",   "DeliveryAsked", "Delivering"};
  const auto [step, fault] = info.param;
  return std::string(CaseNameOf(fault)) + steps.at(static_cast<std::size_t>(step));
}

/// Every step of a purchase, with every fault.
inline auto EveryPurchaseStepAndFault() {
  return testing::Combine(
      testing::Values(PurchaseStep::DiamondsAsked, PurchaseStep::DiamondsSpent, PurchaseStep::ReceiptAsked,
                      PurchaseStep::ReceiptSent, PurchaseStep::DeliveryAsked, PurchaseStep::Delivering),
      EveryFault());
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

  /// Plays the story of a fault through. What throws in it fails the test as a failed check does, and a failed test
  /// leaves a shot of where the game stood at the end.
  void PlayThrough(std::string_view shot, const std::function<void()>& story) {
    try {
      story();
    } catch (const std::exception& failure) {
      ADD_FAILURE() << failure.what();
    }
    if (this->HasFailure()) this->player.Screenshot(shot);
  }

  Seconds Somewhen(Seconds most) {
    return std::chrono::duration_cast<Seconds>(most * std::uniform_real_distribution(0.0, 1.0)(random));
  }

  /// Holds back the server's next answer of this kind, or to this route of the web API, for longer than the game
  /// waits for it (a call of the web API gives up after 30 s, a request to the game server after 15 s at most), so
  /// that a fault that follows strikes while the game waits for it, after the server has acted.
  void HoldTheAnswer(const Plumtide::Server::Faults::Target& answer) {
    hold = std::holds_alternative<std::string>(answer) ? 40s : 20s;
    this->server.Faults().Delay(answer, hold);
    heldBack = answer;
  }

  /// Holds back the game's next request of this kind, or call of this route of the web API, before the server acts
  /// on it, so that a fault that follows strikes while it is on its way. The server never sees a request whose
  /// connection is gone meanwhile. A call is held for longer than the game waits for it, as its answer is.
  void HoldTheRequest(const Plumtide::Server::Faults::Target& request) {
    if (const auto* route = std::get_if<std::string>(&request)) {
      hold = 40s;
      this->server.Faults().DelayCall(*route, hold);
    } else {
      hold = 20s;
      this->server.Faults().Delay(request, hold);
    }
    heldBack = request;
  }

  /// Holds back a call of this route of the web API, or its answer.
  void Hold(Moment moment, const std::string& route) { Hold(moment, route, route); }

  /// Holds back what is on its way at this step of a purchase.
  void HoldAt(PurchaseStep step) {
    switch (step) {
      case PurchaseStep::DiamondsAsked:
      case PurchaseStep::DeliveryAsked:
        return HoldTheRequest(Nio::Protocol::C_GAME_SHOP_BUY);
      case PurchaseStep::DiamondsSpent:
      case PurchaseStep::Delivering:
        return HoldTheAnswer(Nio::Protocol::S_GAME_SHOP_BUY);
      case PurchaseStep::ReceiptAsked:
        return HoldTheRequest("POST payments");
      case PurchaseStep::ReceiptSent:
        return HoldTheAnswer("POST payments");
    }
  }

  /// Holds back the request or the answer of this exchange.
  void Hold(Moment moment, const Plumtide::Server::Faults::Target& request,
            const Plumtide::Server::Faults::Target& answer) {
    if (moment == Moment::Before) {
      HoldTheRequest(request);
    } else {
      HoldTheAnswer(answer);
    }
  }

  /// Until what was held back has gone out, or come in.
  void WaitUntilHeld(Seconds most = 30s) {
    if (!StepUntil([&] { return !this->server.Faults().IsPending(heldBack); }, most)) {
      throw std::runtime_error("What was to be held back never came");
    }
    holdEnds = Deadline(hold + 1s, TimeKind::Unscaled);
  }

  /// Until what was held back has come at last, where the fault has left the connection standing.
  void WaitOutTheHold() {
    if (inflicted == Fault::StalledReply) StepFor(std::max(holdEnds.Remaining(), Seconds{}), WaitingFrame);
  }

  /// Within the next two seconds.
  void Inflict(Fault fault) {
    inflicted = fault;
    StepFor(Somewhen(2s));
    switch (fault) {
      case Fault::DroppedSocket:
        Sockets().CutAll();
        // A call of the web API that is held goes with its connection too; the game's web client sends it once more
        // by itself.
        if (std::holds_alternative<std::string>(heldBack))
          this->server->template Get<Plumtide::Server::WebApi>().CutAll();
        // Until the game has heard of it, it still looks as it did.
        StepFor(1s);
        return;
      case Fault::StalledReply:
        // The keepalive goes unanswered for a while, as if the server hung.
        for (int ping = 0; ping < 4; ++ping) this->server.Faults().Delay(Nio::Protocol::C_PONG, 10s + Somewhen(10s));
        return;
      case Fault::KilledServer:
        this->server.Stop();
        StepFor(1s + Somewhen(15s), WaitingFrame);
        this->server.Start();
        return;
    }
  }

  bool IsAtAWorkingScreen() const {
    using Plumtide::Services::AppStates::Domain::AppState;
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
      if (!StepUntil([&] { return this->player.Sees("dialog/first") || isOn(); }, 120s, WaitingFrame)) {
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
    using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;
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
  /// While the game waits on the network, frames of a twentieth of a second let its time go by three times as fast
  /// as the usual frames, at the same cost each.
  static constexpr Seconds WaitingFrame = Seconds(1) / 20;

  Plumtide::Server::Faults::Target heldBack;
  Seconds hold{};
  Deadline holdEnds{0s, TimeKind::Unscaled};
  Fault inflicted{};
  std::mt19937 random{seed};
};

/// A journey of `Base` whose purchase meets one fault at one step, as `EveryPurchaseStepAndFault` gives them.
template <class Base>
struct WithPurchaseFaults : WithFaults<Base>, testing::WithParamInterface<std::tuple<PurchaseStep, Fault>> {
  WithPurchaseFaults() {
    // A payment that the web API does not answer is a failed purchase, until the next start.
    AllowError("PaymentRequest failed");
    AllowError("IAP failed");
  }

  const PurchaseStep step = std::get<0>(GetParam());
  const Fault fault = std::get<1>(GetParam());
  const bool forDiamonds = IsForDiamonds(step);
};

}  // namespace Testing
