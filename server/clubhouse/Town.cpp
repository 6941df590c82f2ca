/*
 * Offers game modes and trades on the town's nodes, which change as fixed periods of the clock run
 * out. GameNodes and TradeNode work the offers out from the period whenever they are needed; of
 * the trades, only how often a player used each is stored. PushState sends all nodes at sign-in,
 * and PushRenewedNodes sends the new ones to players online when a period turns. Trade builds the
 * same options again to check and price a request, so TradeNode must give the same result
 * throughout a period.
 */
#include "server/clubhouse/Town.h"

#include <random>

#include "server/economy/Wallet.h"

namespace Plumtide::Server {
namespace {

using namespace Nio;

enum TownStatus { IllegalRequest = 2, NotEnoughMoney, NotUnlocked, PurchaseLimitReached };

// In milliseconds, whereas Now counts seconds. The start of the next period serves as the end of
// this one.
std::int64_t StartOf(std::int64_t period, int seconds) { return period * seconds * 1000; }

/// As the client shows it: in single precision, cut off, and at least 1 unless it is free.
std::int64_t CostOf(const STownMapNodes::TradeOption& option) {
  if (option.costAmount == 0 || option.costMultiplier == 0) return 0;
  return std::max(1, static_cast<int>(static_cast<float>(option.costAmount) * option.costMultiplier));
}

}  // namespace

void Town::Initialize() {
  _sockets->On(PlumtideProtocol::C_TOWN_MAP_TRADE, this, &Town::Trade);
  // Set before the timer starts: left at 0, the periods would look new at its first run.
  _gamePeriod = GamePeriod();
  _tradePeriod = TradePeriod();
  Every(1s, {this, &Town::PushRenewedNodes}, TimeKind::Unscaled);
}

void Town::PushState(Account& player) {
  STownMapNodes nodes;
  nodes.gameNodes = GameNodes();
  nodes.tradeNodes.emplace();
  for (const TownInfo::Node& node : _world->Town.TradeNodes) nodes.tradeNodes->push_back(TradeNode(player, node));
  _sockets->Push(player.Id, nodes);
}

std::vector<STownMapNodes::GameNode> Town::GameNodes() const {
  const std::vector<int> modes = _modes ? _modes->TownModeIds() : std::vector<int>();
  const int seconds = _world->Town.GameNodeSeconds;
  std::vector<STownMapNodes::GameNode> nodes;
  for (const TownInfo::Node& node : _world->Town.GameNodes) {
    // Without modes there are no game nodes, and the remainder below would divide by zero.
    if (modes.empty()) break;
    nodes.push_back({node.Id, modes[(GamePeriod() + node.Id) % modes.size()], StartOf(GamePeriod(), seconds),
                     StartOf(GamePeriod() + 1, seconds)});
  }
  return nodes;
}

STownMapNodes::TradeNode Town::TradeNode(const Account& player, const TownInfo::Node& node) const {
  const TownInfo& town = _world->Town;
  const std::int64_t period = TradePeriod();
  const TradeRecord* record = Find(player.Trades, node.Id);
  // Seeded by period and node, so that each call in a period draws the same multipliers. They are
  // drawn in the order of the places, so another draw in between would shift the prices.
  std::mt19937 dice(static_cast<std::uint32_t>(period * 100 + node.Id));

  std::vector<STownMapNodes::TradeOption> options;
  for (int place = 0; place < std::min(town.OptionsPerNode, static_cast<int>(node.Trades.size())); ++place) {
    // The options move along the list by one each period: of 5 trades with 3 options, period 7
    // shows 2, 3 and 4, and period 8 shows 3, 4 and 0.
    const auto index = (period + place) % std::ssize(node.Trades);
    const Offer& trade = node.Trades[index];
    // Uses are counted by place, and a place holds another trade in another period, so an older
    // record counts as unused.
    const int* used = record != nullptr && record->Period == period ? Find(record->Used, place) : nullptr;
    options.push_back({.id = static_cast<int>(node.Id * 100 + index),
                       .purchaseLimit = trade.Limit - (used != nullptr ? *used : 0),
                       .currencyCost = _world->Currency(trade.Price.front().first).Id,
                       .costAmount = static_cast<int>(trade.Price.front().second),
                       .generatedCurrency = _world->Currency(trade.Gives.front().first).Id,
                       .generatedAmount = static_cast<int>(trade.Gives.front().second),
                       .costMultiplier = town.CostMultipliers[dice() % town.CostMultipliers.size()]});
  }
  return {node.Id, StartOf(period, town.TradeNodeSeconds), StartOf(period + 1, town.TradeNodeSeconds), options};
}

void Town::PushRenewedNodes() {
  // The exchange stores the current period as it compares. Both stand before the loop, or the
  // first player would use up the news for the rest.
  const bool newGames = std::exchange(_gamePeriod, GamePeriod()) != GamePeriod();
  const bool newTrades = std::exchange(_tradePeriod, TradePeriod()) != TradePeriod();
  for (const int player : _sockets->OnlinePlayers()) {
    for (const auto& node : newGames ? GameNodes() : std::vector<STownMapNodes::GameNode>()) {
      STownMapNewModeNotify renewed;
      renewed.nodeId = node.nodeId;
      renewed.modeId = node.modeId;
      renewed.startAt = node.startAt;
      renewed.finishAt = node.finishAt;
      _sockets->Push(player, renewed);
    }
    if (!newTrades) continue;
    for (const TownInfo::Node& info : _world->Town.TradeNodes) {
      const STownMapNodes::TradeNode node = TradeNode(*_store->Find(player), info);
      STownMapNewTradeNotify renewed;
      renewed.nodeId = node.nodeId;
      renewed.startAt = node.startAt;
      renewed.finishAt = node.finishAt;
      renewed.tradeOptions = node.tradeOptions;
      _sockets->Push(player, renewed);
    }
  }
}

void Town::Trade(Account& player, const CTownMapTrade& request, STownMapTrade&) {
  const auto node = std::ranges::find(_world->Town.TradeNodes, request.nodeId, &TownInfo::Node::Id);
  RefuseUnless(node != _world->Town.TradeNodes.end() && request.tradeAmount > 0, IllegalRequest);
  RefuseUnless(player.Sections.contains(node->Section), NotUnlocked);
  const std::vector<STownMapNodes::TradeOption> options = *TradeNode(player, *node).tradeOptions;
  RefuseUnless(request.tradeIndex >= 0 && request.tradeIndex < std::ssize(options), IllegalRequest);

  const STownMapNodes::TradeOption& option = options[request.tradeIndex];
  RefuseUnless(request.tradeAmount <= option.purchaseLimit, PurchaseLimitReached);
  // The price is cut off for one trade and then multiplied: 3 trades at 15 times 0.5 cost 3 times
  // 7, which is 21, not 22.
  RefuseUnless(_wallet->Take(
                   player, Amounts{{_world->Currency(option.currencyCost).Name, CostOf(option)}} * request.tradeAmount),
               NotEnoughMoney);
  _wallet->Give(
      player, Amounts{{_world->Currency(option.generatedCurrency).Name, option.generatedAmount}} * request.tradeAmount);

  TradeRecord& record = player.Trades[node->Id];
  // A record just made has period 0 and is set up here too; an older one loses its counts.
  if (record.Period != TradePeriod()) record = {TradePeriod()};
  record.Used[request.tradeIndex] += request.tradeAmount;
}

}  // namespace Plumtide::Server
