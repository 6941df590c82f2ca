#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/container/Inject.h"
#include "shop/catalog/domain/ShopEntities.h"

namespace CV::Framework::Network::Messages {
class IMessageSubscriber;
}

namespace CV::Framework::Shop {

using Data::Entities::Bundle;
using Data::Entities::Price;

/// The store whose price tiers count for this client.
inline constexpr std::int16_t PlatformStoreId = 2;

namespace ShopIapExtensions {

bool IsRealMoneyPrice(const Price& price);
bool HasRealMoneyPrice(const Bundle& bundle);

}  // namespace ShopIapExtensions

class IPriceResolver {
 public:
  virtual ~IPriceResolver() = default;

  /// The price that a purchase uses, or null. A bundle with a real-money price is never sold for play money.
  virtual std::shared_ptr<Price> TryResolvePrice(const Bundle& bundle) const = 0;
  virtual std::optional<std::string> TryGetStoreProductId(const Bundle& bundle) const = 0;
};

/// Finds the store's product for a real-money price, by the tiers that come with the catalog.
class PriceResolver final : public Object, public IPriceResolver, public IInitializable, public IDisposable {
 public:
  DESCRIBE_BASES(PriceResolver, IPriceResolver)

  void Initialize() override;
  void Dispose() override { _listening.Renew(); }

  std::shared_ptr<Price> TryResolvePrice(const Bundle& bundle) const override;
  std::optional<std::string> TryGetStoreProductId(const Bundle& bundle) const override;
  std::optional<Nio::GameShopPriceTier> TryGetPriceTier(const Price& realMoneyPrice) const;

 private:
  Inject<IMessageSubscriber> _messageSubscriber;
  std::vector<Nio::GameShopPriceTier> _priceTiers;
  Scope _listening{this};
};

}  // namespace CV::Framework::Shop
