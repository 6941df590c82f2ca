/*
 * Declares the service that receives town messages, builds entities from them and exposes the
 * result as a read-only model. Initialize subscribes the three sync handlers and Dispose ends that
 * through the listening scope. The handlers call the Get functions to build entities, then store
 * them in the model, which readers observe through its reactive maps.
 */
#pragma once

#include "clubhouse/town/ITownMapService.h"
#include "clubhouse/town/domain/TownMapServiceModel.h"
#include "framework/core/messages/MessageBus.h"
#include "framework/core/shared/IUserModel.h"
#include "game/modes/IGameModeService.h"
#include "platform/container/Inject.h"
#include "platform/tasks/Task.h"
#include "ui/bag/IInventoryService.h"

namespace Plumtide::Clubhouse::Town {

using PlatformClient::Messages::Sync::Town::Domain::TownMapTradeStatus;

/// Keeps the town's nodes as the server sends them, and a game mode active while a node offers it.
class TownMapService : public Object, public ITownMapService, public IInitializable, public IDisposable {
 public:
  DESCRIBE_BASES(TownMapService, ITownMapService)

  explicit TownMapService(std::shared_ptr<TownMapServiceModel> model) : _model(std::move(model)) {}

  void Initialize() override;
  // The handlers are subscribed under this scope, so renewing it ends their subscriptions.
  void Dispose() override { _listening.Renew(); }

  const ITownMapServiceModel& Model() const override { return *_model; }
  void UseTradeOption(int nodeId, int optionIndex, int tradedAmount,
                      Callback<void(TownMapTradeStatus)> callback) override;

 private:
  using GameNode = Nio::STownMapNodes::GameNode;
  using TradeNode = Nio::STownMapNodes::TradeNode;

  // Takes the message by value, unlike the two handlers below, because it may suspend before
  // reading it.
  Task<> TownMapNodesSyncHandler(TownMapNodesSync sync);
  void TownMapNewGameNodeSyncHandler(const TownMapNewGameNodeSync& sync);
  void TownMapNewTradeNodeSyncHandler(const TownMapNewTradeNodeSync& sync);
  Task<> Trade(TownTradeNotify request, Callback<void(TownMapTradeStatus)> callback);

  // Game nodes must be stored through this and not directly in the model, or the modes' active
  // flags would not be updated.
  void SetGameNode(int nodeId, std::shared_ptr<TownNodeEntityGameMode> entity);
  int CountNodesOffering(std::int64_t modeId) const;
  // Null when the node has no positive end time or its mode is unknown; the callers store that
  // null under the node's id.
  std::shared_ptr<TownNodeEntityGameMode> GetTownNodeGameModeEntity(const GameNode& node) const;
  std::shared_ptr<TownNodeEntityTrade> GetTownNodeTradeEntity(const TradeNode& node) const;
  TownNodeTradeOptionData GetTownNodeTradeOptionData(const Nio::STownMapNodes::TradeOption& option) const;
  std::shared_ptr<TownNodeTradeOptionEntity> GetTownNodeTradeOptionEntity(const TownNodeTradeOptionData& data) const;

  Inject<Services::GameModes::IGameModeService> _gameModeService;
  Inject<IMessageNotifySender> _notifySender;
  Inject<IMessageSubscriber> _messageSubscriber;
  Inject<IUserModel> _userModel;
  Inject<IInventoryService> _inventoryService;
  // Must not be null, as Model() dereferences it without a check.
  std::shared_ptr<TownMapServiceModel> _model;
  Scope _listening{this};
};

/// A friend's town shows no nodes. Bind it `Only<ITownMapService>()`, so that it is never started.
class FriendTownMapService final : public TownMapService {
 public:
  DESCRIBE_BASES(FriendTownMapService, ITownMapService)

  FriendTownMapService() : TownMapService(std::make_shared<TownMapServiceModel>()) {}
};

void InstallTownMap(Container& container);

}  // namespace Plumtide::Clubhouse::Town
