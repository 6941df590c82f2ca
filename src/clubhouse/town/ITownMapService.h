#pragma once

#include "clubhouse/town/TownNodes.h"
#include "clubhouse/town/messages/TownMapBusMessages.h"
#include "platform/reactive/ReactiveDictionary.h"

namespace Plumtide::Clubhouse::Town {

// By node id. A null value is a node that offers nothing at present.
using GameNodeMap = ReactiveDictionary<int, std::shared_ptr<TownNodeEntityGameMode>>;
using TradeNodeMap = ReactiveDictionary<int, std::shared_ptr<TownNodeEntityTrade>>;

/// The town's nodes. One whose time is up stays until the server replaces it.
class ITownMapServiceModel {
 public:
  virtual ~ITownMapServiceModel() = default;

  virtual const GameNodeMap& GameNodes() const = 0;
  virtual const TradeNodeMap& TradeNodes() const = 0;
};

class ITownMapService {
 public:
  virtual ~ITownMapService() = default;

  virtual const ITownMapServiceModel& Model() const = 0;
  /// Asks the server for that many trades, unchecked. The next reply answers every trade that is under way, so keep one
  /// at a time; without a reply the callback is never called.
  virtual void UseTradeOption(
      int nodeId, int optionIndex, int tradedAmount,
      Callback<void(PlatformClient::Messages::Sync::Town::Domain::TownMapTradeStatus)> callback) = 0;
};

}  // namespace Plumtide::Clubhouse::Town
