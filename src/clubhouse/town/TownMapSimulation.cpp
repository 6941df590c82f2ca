/*
 * Produces town node messages from two fixed schedules, one for game modes and one for trades.
 * Start works out from the local time which entry of each node is running and sends them all as
 * one full sync. Beginning a turn also sets a timer for its end; the timer sends the node's next
 * entry and begins that turn, so the chain keeps itself going until the running scope is renewed.
 */
#include "clubhouse/town/TownMapSimulation.h"

#include <ctime>

#include "clubhouse/customization/InventoryManager.h"
#include "framework/core/time/Epoch.h"
#include "game/modes/IGameModeService.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/ScheduledCall.h"
#include "platform/tasks/Waits.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Clubhouse::Town {
namespace {

using enum CurrencyType;
using LocalTime = std::chrono::local_time<UtcTime::duration>;

// The game mode service must know this id, or the town service logs an error and stores the
// simulated game nodes as null.
constexpr int SimulatedMode = 2301;

// The entries of one node take turns.
const std::vector<TownMapGameNodeSettings> GameSchedule{
    {{1, 3min}, SimulatedMode},
    {{1, 5min}, SimulatedMode},
    {{2, 1min}, SimulatedMode},
    {{2, 1min}, SimulatedMode},
};

// An option reads: currency paid, currency given, amount paid, amount given, multiplier. The first
// asks 15 Supplies at 0.7, so 10, for 1 Balloons; the last has a multiplier of 0 and is free.
const std::vector<TownMapTradeNodeSettings> TradeSchedule{
    {{1, 3min}, {{Supplies, Balloons, 15, 1, 0.7f}}},
    {{1, 5min}, {{Supplies, Carps, 30, 2, 0.75f}}},
    {{2, 1min}, {{Energy, Coins, 3, 500, 0.95f}}},
    {{2, 1min}, {{Toolbox, Fireworks, 1, 1, 0}}},
};

LocalTime LocalNow() {
  const UtcTime now = Time::UtcNow();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // Adds the zone's current offset from UTC, so that days and weeks begin at local midnight.
  return LocalTime(now.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff));
}

LocalTime StartOfWeek(LocalTime date) {
  const auto day = std::chrono::floor<std::chrono::days>(date);
  // Subtracting weekdays gives 0 to 6 days, wrapping around the week: Wednesday goes back 2 days
  // and Sunday 6, never forward.
  return day - (std::chrono::weekday(day) - std::chrono::Monday);
}

// In milliseconds, the unit the town service divides down to seconds.
std::int64_t FinishAt(std::chrono::seconds left) {
  return std::chrono::milliseconds(std::chrono::seconds(Timers::Epoch::Current()) + left).count();
}

}  // namespace

template <class Settings>
TownMapSimulation::Turn TownMapSimulation::TurnAfter(const std::vector<Settings>& schedule, std::size_t entry) {
  std::size_t next = entry;
  // Wraps around the schedule until it meets the same node again. From entry 1 of the game
  // schedule it passes 2 and 3 and returns 0. A node with a single entry follows itself.
  do {
    next = (next + 1) % schedule.size();
  } while (schedule[next].NodeId != schedule[entry].NodeId);
  return {next, schedule[next].Duration};
}

template <class Settings>
std::vector<TownMapSimulation::Turn> TownMapSimulation::GetCurrentActiveNodes(const std::vector<Settings>& schedule) {
  struct Cycle {
    std::size_t FirstEntry = 0;
    std::chrono::seconds Length{};
  };
  OrderedMap<int, Cycle> cycles;
  for (std::size_t i = 0; i < schedule.size(); ++i) {
    // An existing cycle keeps its first entry and only grows in length: node 1 gets 3 + 5 = 8
    // minutes, node 2 gets 2.
    cycles.try_emplace(schedule[i].NodeId, Cycle{i}).first.value().Length += schedule[i].Duration;
  }

  const LocalTime now = LocalNow();
  std::vector<Turn> turns;
  for (const auto& [nodeId, cycle] : cycles) {
    // Time into the node's current cycle, in whole seconds. On Monday at 00:12:30, 750 seconds
    // leave 270 in node 1's cycle of 480; the first entry takes 180, so the second is 90 seconds
    // in with 210 left. Rounding up can reach the full 480, and the loop then wraps to the first
    // entry. As it runs until the position is below the turn's length, some time is always left.
    auto position = std::chrono::ceil<std::chrono::seconds>((now - StartOfWeek(now)) % cycle.Length);
    Turn turn{cycle.FirstEntry, schedule[cycle.FirstEntry].Duration};
    while (position >= turn.Left) {
      position -= turn.Left;
      turn = TurnAfter(schedule, turn.Entry);
    }
    turns.push_back({turn.Entry, turn.Left - position});
  }
  return turns;
}

Task<> TownMapSimulation::Start() {
  // The token ties the wait to the running scope, like the timers set later.
  co_await WaitWhile([this] { return _gameModeService->GameModes().empty(); }, _running.Token());

  TownMapNodesSync sync;
  sync.GameNodes.emplace();
  sync.TradeNodes.emplace();
  for (const Turn turn : GetCurrentActiveNodes(GameSchedule)) sync.GameNodes->push_back(BeginGameTurn(turn));
  for (const Turn turn : GetCurrentActiveNodes(TradeSchedule)) sync.TradeNodes->push_back(BeginTradeTurn(turn));
  _syncSender->Send(sync);
}

Nio::STownMapNodes::GameNode TownMapSimulation::BeginGameTurn(Turn turn) {
  // The timer carries the index of the ending entry, from which the next one is found.
  After(turn.Left, {_running, [this, turn] { SelectNewGameMode(turn.Entry); }});
  const TownMapGameNodeSettings& entry = GameSchedule[turn.Entry];
  return {.nodeId = entry.NodeId, .modeId = entry.GameModeId, .finishAt = FinishAt(turn.Left)};
}

Nio::STownMapNodes::TradeNode TownMapSimulation::BeginTradeTurn(Turn turn) {
  After(turn.Left, {_running, [this, turn] { SelectNewTradeNode(turn.Entry); }});
  return GetTradeNode(TradeSchedule[turn.Entry], turn.Left);
}

void TownMapSimulation::SelectNewGameMode(std::size_t lastEntry) {
  _syncSender->Send(TownMapNewGameNodeSync{.GameNode = BeginGameTurn(TurnAfter(GameSchedule, lastEntry))});
}

void TownMapSimulation::SelectNewTradeNode(std::size_t lastEntry) {
  _syncSender->Send(TownMapNewTradeNodeSync{.TradeNode = BeginTradeTurn(TurnAfter(TradeSchedule, lastEntry))});
}

Nio::STownMapNodes::TradeNode TownMapSimulation::GetTradeNode(const TownMapTradeNodeSettings& entry,
                                                              std::chrono::seconds left) const {
  std::vector<Nio::STownMapNodes::TradeOption> options;
  for (const TownMapTradeNodeOptionSettings& option : entry.TradeOptions) {
    options.push_back({.currencyCost = GetCurrencyId(option.CostCurrencyType),
                       .costAmount = option.CostAmount,
                       .generatedCurrency = GetCurrencyId(option.GeneratedCurrencyType),
                       .generatedAmount = option.GeneratedAmount,
                       .costMultiplier = option.CostMultiplier});
  }
  return {.nodeId = entry.NodeId, .finishAt = FinishAt(left), .tradeOptions = std::move(options)};
}

int TownMapSimulation::GetCurrencyId(CurrencyType currency) const {
  if (currency == None || currency == Coins || currency == Energy || currency == Diamonds) {
    return static_cast<int>(currency);
  }
  // Other currencies are collectable components, whose id is found by asset name; 0 means that
  // none has it.
  for (const auto& component : _inventoryManager->AllCollectableComponents()) {
    if (component.AssetName == AssetNameOf(currency)) return static_cast<int>(component.Id);
  }
  return 0;
}

}  // namespace Plumtide::Clubhouse::Town
