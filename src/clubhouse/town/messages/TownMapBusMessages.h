#pragma once

// The nodes of the town map, and trading at them. A new node replaces the one of the same id.

#include <optional>
#include <vector>

#include "framework/core/messages/Message.h"
#include "protocol/game/TownMapMessages.h"

namespace Plumtide::PlatformClient::Messages::Sync::Town::Domain {

enum class TownMapTradeStatus {
  Success = 0,
  IllegalRequest = 2,
  NotEnoughMoney = 3,
  NotUnlocked = 4,
  PurchaseLimitReached = 5
};
DESCRIBE_ENUM(TownMapTradeStatus, Success, IllegalRequest, NotEnoughMoney, NotUnlocked, PurchaseLimitReached)

}  // namespace Plumtide::PlatformClient::Messages::Sync::Town::Domain

namespace Plumtide::Clubhouse::Town {

struct TownMapNodesSync : MessageSync {
  DESCRIBE(TownMapNodesSync, (MessageSync), (GameNodes, TradeNodes))

  std::optional<std::vector<Nio::STownMapNodes::GameNode>> GameNodes;
  std::optional<std::vector<Nio::STownMapNodes::TradeNode>> TradeNodes;
};

struct TownMapNewGameNodeSync : MessageSync {
  DESCRIBE(TownMapNewGameNodeSync, (MessageSync), (GameNode))

  Nio::STownMapNodes::GameNode GameNode;
};

struct TownMapNewTradeNodeSync : MessageSync {
  DESCRIBE(TownMapNewTradeNodeSync, (MessageSync), (TradeNode))

  Nio::STownMapNodes::TradeNode TradeNode;
};

struct TownMapTradeSync : MessageSync {
  DESCRIBE(TownMapTradeSync, (MessageSync), (Status))

  PlatformClient::Messages::Sync::Town::Domain::TownMapTradeStatus Status{};
};

struct TownTradeNotify : MessageNotify {
  DESCRIBE(TownTradeNotify, (MessageNotify), (NodeId, TradeIndex, TradeAmount))

  int NodeId = 0;
  /// The option's place in the node's list.
  int TradeIndex = 0;
  int TradeAmount = 0;
};

}  // namespace Plumtide::Clubhouse::Town
