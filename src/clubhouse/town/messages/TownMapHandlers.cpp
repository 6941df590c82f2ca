#include "clubhouse/town/messages/TownMapHandlers.h"

#include "clubhouse/town/messages/TownMapBusMessages.h"
#include "net/handlers/HandlerInstaller.h"

namespace Plumtide::Clubhouse::Town {
namespace {

namespace PlumtideProtocol = Nio::PlumtideProtocol;

class TownMapNodesSyncHandler final
    : public PlatformSyncHandler<TownMapNodesSync, Nio::STownMapNodes, PlumtideProtocol::S_TOWN_MAP_NODES> {
  void Handle(const Nio::STownMapNodes& message) override {
    Send({.GameNodes = message.gameNodes, .TradeNodes = message.tradeNodes});
  }
};

class TownMapNewGameNodeSyncHandler final
    : public PlatformSyncHandler<TownMapNewGameNodeSync, Nio::STownMapNewModeNotify,
                                 PlumtideProtocol::S_TOWN_MAP_NEW_MODE_NOTIFY> {
  void Handle(const Nio::STownMapNewModeNotify& message) override {
    Send({.GameNode = {.nodeId = message.nodeId,
                       .modeId = message.modeId,
                       .startAt = message.startAt,
                       .finishAt = message.finishAt}});
  }
};

class TownMapNewTradeNodeSyncHandler final
    : public PlatformSyncHandler<TownMapNewTradeNodeSync, Nio::STownMapNewTradeNotify,
                                 PlumtideProtocol::S_TOWN_MAP_NEW_TRADE_NODE_NOTIFY> {
  void Handle(const Nio::STownMapNewTradeNotify& message) override {
    Send({.TradeNode = {.nodeId = message.nodeId,
                        .startAt = message.startAt,
                        .finishAt = message.finishAt,
                        .tradeOptions = message.tradeOptions}});
  }
};

class TownTradeSyncHandler final
    : public PlatformSyncHandler<TownMapTradeSync, Nio::STownMapTrade, PlumtideProtocol::S_TOWN_MAP_TRADE> {
  void Handle(const Nio::STownMapTrade& message) override {
    Send({.Status = static_cast<TownMapTradeStatus>(message.statusCode)});
  }
};

class TownTradeNotifyHandler final
    : public PlatformNotifyHandler<TownTradeNotify, Nio::CTownMapTrade, PlumtideProtocol::C_TOWN_MAP_TRADE> {
  void Handle(const TownTradeNotify& notify) override {
    const auto message = GetMessage();
    message->nodeId = notify.NodeId;
    message->tradeIndex = notify.TradeIndex;
    message->tradeAmount = notify.TradeAmount;
    Send(message);
  }
};

}  // namespace

void BindTownMapHandlers(Container& container) {
  BindHandlers<TownMapNodesSyncHandler, TownMapNewGameNodeSyncHandler, TownMapNewTradeNodeSyncHandler,
               TownTradeSyncHandler, TownTradeNotifyHandler>(container);
}

}  // namespace Plumtide::Clubhouse::Town
