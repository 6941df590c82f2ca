#pragma once

#include "framework/core/messages/MessageBus.h"
#include "platform/container/Inject.h"
#include "shop/purchasing/IPurchaseService.h"

namespace CV::Framework::Shop {

struct GameShopProductsSync;

/// Tells the store of its products, once, when the first price tiers have come.
class PurchasingInitializer final : public Object, public IInitializable, public IDisposable {
 public:
  void Initialize() override;
  void Dispose() override { _listening.Renew(); }

 private:
  void OnGameShopProductsSync(const GameShopProductsSync& sync);

  Inject<IMessageSubscriber> _messageSubscriber;
  Inject<Purchasing::IPurchaseService> _purchaseService;
  bool _isInitialized = false;
  Scope _listening{this};
};

}  // namespace CV::Framework::Shop
