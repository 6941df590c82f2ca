/*
 * Declares the service, whose work is driven by signals, messages and inventory events once
 * Initialize has subscribed. Its two tasks, OnClientLoaded and ApplyPrizePools, may start in
 * either order: the second waits until the first has filled the model. The items live in the
 * model; besides its subscriptions, the service itself keeps just the callbacks of purchases under
 * way.
 */
#pragma once

#include <unordered_map>

#include "clubhouse/catalog/CatalogServiceModel.h"
#include "framework/core/messages/MessageBus.h"
#include "framework/core/shared/IUserModel.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Inject.h"
#include "platform/tasks/Task.h"
#include "protocol/game/PrizePoolConfig.h"
#include "shop/IShopService.h"
#include "shop/catalog/IShopModel.h"
#include "ui/bag/IInventoryService.h"

namespace Plumtide::Services::Friends {
class IFriendServiceModel;
}

namespace Plumtide::Services::Clubhouse::Catalog {

/// Builds the catalog once a session, buys from it, and keeps its owned amounts and its prizes' conditions current.
class CatalogService final : public Object, public ICatalogService, public IInitializable, public IDisposable {
 public:
  DESCRIBE_BASES(CatalogService, ICatalogService)

  void Initialize() override;
  // Initialize puts all its subscriptions in this one scope, so renewing it ends them together.
  void Dispose() override { _listening.Renew(); }
  void BuyItem(std::int64_t bundleId, std::int64_t priceId, BuyCallback callback) override;

 private:
  Task<> OnClientLoaded();
  std::shared_ptr<CV::Framework::Shop::Data::Entities::Category> FindCatalogCategory() const;
  void OnBuyComplete(const CV::Framework::Shop::BuyCompleteSignal& signal);
  void CountPurchase(const CV::Framework::Shop::BuyCompleteSignal& signal);
  Task<> ApplyPrizePools(std::vector<Nio::PrizePoolConfig> pools);
  void ApplyPrize(const Nio::PrizePoolConfig::Prize& prize);
  void OnGameItemAdded(std::int64_t clubItemId);
  // Null if the prize section has no such item.
  Domain::Entity::CatalogItemPtr FindPrize(std::int64_t clubItemId) const;

  Inject<CatalogServiceModel> _catalogServiceModel;
  Inject<Friends::IFriendServiceModel> _friendServiceModel;
  Inject<IInventoryService> _inventoryService;
  Inject<IMessageSubscriber> _messageSubscriber;
  Inject<CV::Framework::Shop::IShopModel> _shopModel;
  Inject<CV::Framework::Shop::IShopService> _shopService;
  Inject<ISignalSender> _signalSender;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<IUserModel> _ptdProfileModel;
  Scope _listening{this};
  // By bundle id. An entry stays until a purchase of that bundle completes, whether or not it
  // succeeds.
  std::unordered_map<std::int64_t, BuyCallback> _itemBuyCallbacks;
};

}  // namespace Plumtide::Services::Clubhouse::Catalog
