/*
 * Connects the town's network packets to the messages on the bus. Incoming packets become sync
 * messages, and an outgoing trade notification becomes a request packet. Where fields match one to
 * one, a copy handler with a list of member pairs is enough; the two packets about a single new
 * node are converted by hand.
 */
#include "clubhouse/town/messages/TownMapHandlers.h"

#include "clubhouse/town/messages/TownMapBusMessages.h"
#include "net/handlers/CopyHandler.h"
#include "net/handlers/HandlerInstaller.h"

using CV::Framework::PlatformNetClient::Handlers::Copy;
using CV::Framework::PlatformNetClient::Handlers::CopyNotifyHandler;
using CV::Framework::PlatformNetClient::Handlers::CopySyncHandler;
using CV::Framework::PlatformNetClient::Handlers::PlatformSyncHandler;
using CV::Framework::PlatformNetClient::Mappers::HandlerInstaller;

namespace Plumtide::Clubhouse::Town {
namespace {

namespace PlumtideProtocol = Nio::PlumtideProtocol;

using TownMapNodesSyncHandler =
    CopySyncHandler<TownMapNodesSync, Nio::STownMapNodes, PlumtideProtocol::S_TOWN_MAP_NODES,
                    Copy<&Nio::STownMapNodes::gameNodes, &TownMapNodesSync::GameNodes>,
                    Copy<&Nio::STownMapNodes::tradeNodes, &TownMapNodesSync::TradeNodes>>;

// The packet has the node's fields at its top level, while the bus message holds a whole node, so
// they are gathered into one here.
class TownMapNewGameNodeSyncHandler final
    : public PlatformSyncHandler<TownMapNewGameNodeSync, Nio::STownMapNewModeNotify,
                                 PlumtideProtocol::S_TOWN_MAP_NEW_MODE_NOTIFY> {
  void Handle(const Nio::STownMapNewModeNotify& message) override {
    // Times pass through unchanged in milliseconds; the town service converts them when it builds
    // the entity.
    Send({.GameNode = {.nodeId = message.nodeId,
                       .modeId = message.modeId,
                       .startAt = message.startAt,
                       .finishAt = message.finishAt}});
  }
};

// Like the game node handler, but with the trade options in place of a mode id.
class TownMapNewTradeNodeSyncHandler final
    : public PlatformSyncHandler<TownMapNewTradeNodeSync, Nio::STownMapNewTradeNotify,
                                 PlumtideProtocol::S_TOWN_MAP_NEW_TRADE_NODE_NOTIFY> {
  void Handle(const Nio::STownMapNewTradeNotify& message) override {
    // The options keep their order, which matters because a trade request names its option by its
    // place in this list.
    Send({.TradeNode = {.nodeId = message.nodeId,
                        .startAt = message.startAt,
                        .finishAt = message.finishAt,
                        .tradeOptions = message.tradeOptions}});
  }
};

using TownTradeSyncHandler = CopySyncHandler<TownMapTradeSync, Nio::STownMapTrade, PlumtideProtocol::S_TOWN_MAP_TRADE,
                                             Copy<&Nio::STownMapTrade::statusCode, &TownMapTradeSync::Status>>;

using TownTradeNotifyHandler =
    CopyNotifyHandler<TownTradeNotify, Nio::CTownMapTrade, PlumtideProtocol::C_TOWN_MAP_TRADE,
                      Copy<&TownTradeNotify::NodeId, &Nio::CTownMapTrade::nodeId>,
                      Copy<&TownTradeNotify::TradeIndex, &Nio::CTownMapTrade::tradeIndex>,
                      Copy<&TownTradeNotify::TradeAmount, &Nio::CTownMapTrade::tradeAmount>>;

}  // namespace

void BindTownMapHandlers(Container& container) {
  // A handler has to be named here to be bound; defining it above is not enough. The last one
  // handles the outgoing trade, the other four handle incoming packets.
  HandlerInstaller::InstallBindings<TownMapNodesSyncHandler, TownMapNewGameNodeSyncHandler,
                                    TownMapNewTradeNodeSyncHandler, TownTradeSyncHandler, TownTradeNotifyHandler>(
      container);
}

}  // namespace Plumtide::Clubhouse::Town
