/*
 * Turns town messages from the bus into node entities and writes them to the shared model. A full
 * sync clears and refills the model, while a message about one node replaces that entry alone;
 * both use the same builders, which return null for a node that cannot be offered. Game nodes go
 * in through SetGameNode, which also sets the active flags of the modes. Trades run the other way:
 * a request is sent, and a successful reply lowers the option's remaining limit.
 */
#include "clubhouse/town/TownMapService.h"

#include <algorithm>

#include "clubhouse/town/TownMapParamConfig.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/messages/AsyncMessageNotifySender.h"
#include "platform/container/Container.h"
#include "platform/tasks/Waits.h"

using Plumtide::PlatformClient::Messages::Sync::Town::Domain::TownMapTradeStatus;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Clubhouse::Town {
namespace {

// Serves both wire node types, which share these field names. The integer division drops the part
// below a second, so 61999 becomes 61.
template <class WireNode>
TownNodeData NodeDataOf(const WireNode& node) {
  constexpr int millisecondsPerSecond = 1000;
  return {.NodeId = node.nodeId,
          .FinishAt = node.finishAt / millisecondsPerSecond,
          .StartedAt = node.startAt / millisecondsPerSecond};
}

}  // namespace

void TownMapService::Initialize() {
  _messageSubscriber->Subscribe(_listening, this, &TownMapService::TownMapNodesSyncHandler);
  _messageSubscriber->Subscribe(_listening, this, &TownMapService::TownMapNewGameNodeSyncHandler);
  _messageSubscriber->Subscribe(_listening, this, &TownMapService::TownMapNewTradeNodeSyncHandler);
}

void TownMapService::UseTradeOption(int nodeId, int optionIndex, int tradedAmount,
                                    Callback<void(TownMapTradeStatus)> callback) {
  // The task is not awaited here, so the outcome reaches the caller through the callback alone.
  Trade({.NodeId = nodeId, .TradeIndex = optionIndex, .TradeAmount = tradedAmount}, std::move(callback));
}

// The request is taken by value because it is read again after the co_await, when a caller's
// temporary would be gone.
Task<> TownMapService::Trade(TownTradeNotify request, Callback<void(TownMapTradeStatus)> callback) {
  const TownMapTradeSync reply = co_await Messages::Async::AsyncMessageNotifySender<TownTradeNotify, TownMapTradeSync>(
                                     *_notifySender, *_messageSubscriber)
                                     .Send(request);

  // The server may have replaced the node meanwhile.
  const auto node = _model->TradeNodes().GetOrDefault(request.NodeId);
  // The index went out unchecked, so it is tested here before it is used on the list. If the node
  // is now null or too short for the index, no limit changes, yet the callback still gets the
  // status.
  const bool offered = node && request.TradeIndex >= 0 && request.TradeIndex < std::ssize(node->TradeOptionEntities);
  if (reply.Status == TownMapTradeStatus::Success && offered) {
    ReactiveProperty<int>& limit = node->TradeOptionEntities[request.TradeIndex]->PurchaseLimit;
    // With 5 trades left and an amount of 2, the property becomes 3.
    limit = *limit - request.TradeAmount;
  }
  callback(reply.Status);
}

Task<> TownMapService::TownMapNodesSyncHandler(TownMapNodesSync sync) {
  // Building entities needs both: game nodes look up their mode by id, and trade nodes look up the
  // type of their currencies. Built earlier, valid nodes could be dropped as unknown.
  const auto isReady = [this] {
    return !_gameModeService->GameModes().empty() && _inventoryService->ClubItemsInitialized();
  };
  if (!isReady()) co_await WaitUntil(isReady);

  // Cleared only after the wait, so the old nodes stay visible until the new ones can be built.
  // Nodes that the sync does not name disappear.
  _model->Clear();
  for (const GameNode& node : Nio::OrEmpty(sync.GameNodes)) SetGameNode(node.nodeId, GetTownNodeGameModeEntity(node));
  for (const TradeNode& node : Nio::OrEmpty(sync.TradeNodes)) {
    _model->SetTradeNode(node.nodeId, GetTownNodeTradeEntity(node));
  }
}

void TownMapService::TownMapNewGameNodeSyncHandler(const TownMapNewGameNodeSync& sync) {
  SetGameNode(sync.GameNode.nodeId, GetTownNodeGameModeEntity(sync.GameNode));
}

void TownMapService::TownMapNewTradeNodeSyncHandler(const TownMapNewTradeNodeSync& sync) {
  _model->SetTradeNode(sync.TradeNode.nodeId, GetTownNodeTradeEntity(sync.TradeNode));
}

// The old node's mode is handled first, while that node is still in the model and counts itself. A
// count of 1 therefore means no other node offers the mode, and it turns inactive; a count of 2
// keeps it active. Lobby modes are not turned off here. If the new node offers the same mode, the
// later assignment makes it active again.
void TownMapService::SetGameNode(int nodeId, std::shared_ptr<TownNodeEntityGameMode> entity) {
  if (const auto old = _model->GameNodes().GetOrDefault(nodeId)) {
    Services::GameModes::Domain::GameModeEntity& mode = *old->Data().GameMode;
    if (!mode.Data->IsLobbyMode) mode.IsActive = CountNodesOffering(mode.Data->Id) > 1;
  }
  if (entity) entity->Data().GameMode->IsActive = true;
  _model->SetGameNode(nodeId, std::move(entity));
}

int TownMapService::CountNodesOffering(std::int64_t modeId) const {
  return static_cast<int>(std::ranges::count_if(_model->GameNodes().Values(), [modeId](const auto& node) {
    return node && node->Data().GameMode->Data->Id == modeId;
  }));
}

std::shared_ptr<TownNodeEntityGameMode> TownMapService::GetTownNodeGameModeEntity(const GameNode& node) const {
  // Such a node offers nothing, which is no error: it becomes null before the lookup and nothing
  // is logged.
  if (node.finishAt <= 0) return nullptr;
  const auto mode = _gameModeService->GetGameMode(node.modeId);
  if (!mode) {
    CVLog::LogError(PTDLogType::Town, "Town game mode node couldn't find a game mode with ID {0}\nIgnoring node",
                    node.modeId);
    return nullptr;
  }
  return Make<TownNodeEntityGameMode>(TownNodeDataGameMode{NodeDataOf(node), mode}, _userModel->Level());
}

std::shared_ptr<TownNodeEntityTrade> TownMapService::GetTownNodeTradeEntity(const TradeNode& node) const {
  if (node.finishAt <= 0) return nullptr;
  // An absent list is treated like an empty one, so the loop below can dereference the optional.
  if (Nio::OrEmpty(node.tradeOptions).empty()) {
    CVLog::LogError(PTDLogType::Town, "Town trade node received with no trade options\nIgnoring node");
    return nullptr;
  }
  TownNodeDataTrade data{NodeDataOf(node), {}};
  TownNodeEntityTrade::Options options;
  for (const auto& option : *node.tradeOptions) {
    // Materials are known from the collection pack; without it a trade would show and take what nobody can see. The
    // node goes whole, as the server counts its options by their place.
    for (const std::int64_t currency : {option.currencyCost, option.generatedCurrency}) {
      if (_inventoryService->GetCurrencyType(currency) != CurrencyType::None) continue;
      CVLog::LogError(PTDLogType::Town,
                      "Town trade node {0} names currency {1}, which the game does not know\nIgnoring node",
                      node.nodeId, currency);
      return nullptr;
    }
    // Data and entities are added in step, so one index means the same option in both lists. The
    // entity copies its data, so later growth of the vector does not affect it.
    data.TradeOptions.push_back(GetTownNodeTradeOptionData(option));
    options.push_back(GetTownNodeTradeOptionEntity(data.TradeOptions.back()));
  }
  return Make<TownNodeEntityTrade>(std::move(data), std::move(options));
}

TownNodeTradeOptionData TownMapService::GetTownNodeTradeOptionData(
    const Nio::STownMapNodes::TradeOption& option) const {
  // The price is fixed here: a cost of 15 with a multiplier of 0.7 is stored as 10. The multiplier
  // is kept as well, for the displayed percentage.
  return {.Id = option.id,
          .StartPurchaseLimit = option.purchaseLimit,
          .CostData = {_inventoryService->GetCurrencyType(option.currencyCost),
                       GetDiscountedCost(option.costAmount, option.costMultiplier)},
          .GeneratedData = {_inventoryService->GetCurrencyType(option.generatedCurrency), option.generatedAmount},
          .CostMultiplier = option.costMultiplier};
}

std::shared_ptr<TownNodeTradeOptionEntity> TownMapService::GetTownNodeTradeOptionEntity(
    const TownNodeTradeOptionData& data) const {
  return std::make_shared<TownNodeTradeOptionEntity>(data,
                                                     _inventoryService->GetCurrencyProperty(data.CostData.CurrencyId));
}

void InstallTownMap(Container& container) {
  const auto model = std::make_shared<TownMapServiceModel>();
  container.Bind<TownMapParamConfig>();
  // Created without waiting for a user, since it has to subscribe before node messages arrive. It
  // gets the same model instance that is bound below, so both lead to the same nodes.
  container.Bind<TownMapService>(model).NonLazy();
  container.BindInstance(model);
}

}  // namespace Plumtide::Clubhouse::Town
