/*
 * Offers purchases by bundle object or by id, and keeps the flag that says whether the shop is
 * initialized. Three handlers take the product list, changes to it and answers to purchases. A
 * play-money purchase stands in `_unanswered` until its answer arrives or EndUnanswered closes it,
 * while a real-money one goes to `_paidPurchases`.
 */
#pragma once

#include "framework/core/clearable/IClearable.h"
#include "framework/core/messages/MessageBus.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Inject.h"
#include "shop/IShopService.h"

namespace CV::Framework::Shop::Data::Conversion {
class ShopModelConverter;
}  // namespace CV::Framework::Shop::Data::Conversion

namespace CV::Framework::Shop {

using CV::Framework::Clearable::IClearable;
using Data::Entities::Bundle;

class IPriceResolver;
class IShopModel;
class PaidPurchases;
struct GameShopBuySync;
struct GameShopProductsSync;
struct GameShopUpdateSync;

/// A play-money purchase is one request to the game server. One with real money is handed to PaidPurchases.
class ShopService final : public Object,
                          public IShopService,
                          public IClearable,
                          public IInitializable,
                          public IDisposable {
 public:
  DESCRIBE_BASES(ShopService, IShopService, IClearable)

  void Initialize() override;
  // Only the scope is renewed: the flag and the unanswered purchases keep their values.
  void Dispose() override { _listening.Renew(); }
  // Lowers the flag alone. The catalog in `_shopModel`, the unanswered purchases and `_listening`
  // stay as they are.
  void Clear() override { _initialized = false; }

  // Returns the live property, not a copy, so a caller sees later changes through it and must not
  // keep the reference longer than the service lives.
  const ReactiveProperty<bool>& Initialized() const override { return _initialized; }
  void Buy(const std::shared_ptr<Bundle>& bundle, const BuyOptions& options) override;
  void Buy(const Bundle& bundle, const Data::Entities::Price& price, const BuyOptions& options) override;
  void Buy(std::int64_t bundleId, const BuyOptions& options) override;
  void Buy(std::int64_t bundleId, std::int64_t priceId, const BuyOptions& options) override;

 private:
  template <class T>
  std::shared_ptr<T> FindOrLog(std::int64_t id, std::string_view kind) const;
  void OnGameShopProductsSync(const GameShopProductsSync& sync);
  void OnGameShopUpdateSync(const GameShopUpdateSync& sync);
  void OnGameShopBuySync(const GameShopBuySync& sync);
  /// Ends the play-money purchases whose answers went with the session before.
  void EndUnanswered();

  Inject<IMessageNotifySender> _messageNotifySender;
  Inject<IMessageSubscriber> _messageSubscriber;
  Inject<ISignalSender> _signalSender;
  Inject<Data::Conversion::ShopModelConverter> _shopModelConverter;
  Inject<IShopModel> _shopModel;
  Inject<IPriceResolver> _priceResolver;
  Inject<PaidPurchases> _paidPurchases;
  ReactiveProperty<bool> _initialized;
  Scope _listening{this};

  /// A play-money purchase that the game server has not answered yet.
  struct Unanswered {
    std::int64_t ProductId = 0;
    std::int64_t PriceId = 0;
    std::int64_t Source = 0;
  };
  // A plain list without a unique key, so two purchases of the same product at the same price can
  // wait side by side.
  std::vector<Unanswered> _unanswered;
};

}  // namespace CV::Framework::Shop
