/*
 * STownMapNodes lists all game and trade nodes at once, and the two notices each bring a single
 * node with the same fields as an entry of those lists. CTownMapTrade then picks an option of a
 * trade node, and STownMapTrade answers with a result.
 */
#pragma once

// The timed nodes of the town map. `startAt` and `finishAt` are Unix times in milliseconds.

#include "net/codec/Msg.h"
#include "net/codec/ResultMsg.h"
#include "net/codec/WireTypes.h"
#include "protocol/game/PlumtideProtocol.h"

namespace Nio {

struct STownMapNodes : Msg {
  struct GameNode {
    std::int32_t nodeId = 0;
    std::int32_t modeId = 0;
    std::int64_t startAt = 0;
    std::int64_t finishAt = 0;

    WIRE_FIELDS(nodeId, modeId, startAt, finishAt)
  };

  // Also used by STownMapNewTradeNotify, so a change to these fields changes both messages.
  struct TradeOption {
    std::int32_t id = 0;
    std::int32_t purchaseLimit = 0;
    /// The currency that is paid.
    std::int32_t currencyCost = 0;
    std::int32_t costAmount = 0;
    std::int32_t generatedCurrency = 0;
    std::int32_t generatedAmount = 0;
    float costMultiplier = 0;

    WIRE_FIELDS(id, purchaseLimit, currencyCost, costAmount, generatedCurrency, generatedAmount, costMultiplier)
  };

  struct TradeNode {
    std::int32_t nodeId = 0;
    std::int64_t startAt = 0;
    std::int64_t finishAt = 0;
    List<TradeOption> tradeOptions;

    WIRE_FIELDS(nodeId, startAt, finishAt, Full(tradeOptions))
  };

  STownMapNodes() : Msg(PlumtideProtocol::S_TOWN_MAP_NODES) {}

  List<GameNode> gameNodes;
  List<TradeNode> tradeNodes;

  WIRE_BODY(Msg, Full(gameNodes), Full(tradeNodes))
};

// Has the four fields of a GameNode in the same order, so the notice can be stored as an entry of
// `gameNodes`.
struct STownMapNewModeNotify : Msg {
  STownMapNewModeNotify() : Msg(PlumtideProtocol::S_TOWN_MAP_NEW_MODE_NOTIFY) {}

  std::int32_t nodeId = 0;
  std::int32_t modeId = 0;
  std::int64_t startAt = 0;
  std::int64_t finishAt = 0;

  WIRE_BODY(Msg, nodeId, modeId, startAt, finishAt)
};

// Has the fields of a TradeNode, with the complete options of the node and not just those that are
// new.
struct STownMapNewTradeNotify : Msg {
  using TradeOption = STownMapNodes::TradeOption;

  STownMapNewTradeNotify() : Msg(PlumtideProtocol::S_TOWN_MAP_NEW_TRADE_NODE_NOTIFY) {}

  std::int32_t nodeId = 0;
  std::int64_t startAt = 0;
  std::int64_t finishAt = 0;
  List<STownMapNodes::TradeOption> tradeOptions;

  WIRE_BODY(Msg, nodeId, startAt, finishAt, Full(tradeOptions))
};

// The option is chosen by its place and not by TradeOption::id, so the options must be kept in the
// order received. Sorting or filtering them before taking the index would pick another option. No
// price is sent along.
struct CTownMapTrade : Msg {
  CTownMapTrade() : Msg(PlumtideProtocol::C_TOWN_MAP_TRADE) {}

  std::int32_t nodeId = 0;
  /// The option's place in the node's list.
  std::int32_t tradeIndex = 0;
  std::int32_t tradeAmount = 0;

  WIRE_BODY(Msg, nodeId, tradeIndex, tradeAmount)
};

// Names neither the node nor the option, so whoever needs them must remember what was asked for.
struct STownMapTrade : ResultMsg {
  STownMapTrade() : ResultMsg(PlumtideProtocol::S_TOWN_MAP_TRADE) {}
};

}  // namespace Nio
