#pragma once

#include <string>

#include "platform/reactive/ReactiveProperty.h"
#include "shop/catalog/domain/ShopEntities.h"

namespace CV::Framework::Shop {

using Data::Entities::Bundle;

/// Where in the game a purchase is made.
namespace ShopLocations {
inline constexpr const char* Clubhouse = "clubHouseScreen";
inline constexpr const char* Game = "gameScreen";
inline constexpr const char* CardSelection = "cardSelectionScreen";
inline constexpr const char* LobbyOverview = "matchSelectionScreen";
}  // namespace ShopLocations

/// What a buyer passes on to the server besides the bundle and its price.
struct BuyOptions {
  std::int64_t Source = 0;
  std::string Location;
  Nio::DeliveryType DeliveryType{};
  /// The personal promotion that is bought with real money; 0 for none.
  int PromotionId = 0;
  DESCRIBE(BuyOptions, (), (Source, Location, DeliveryType, PromotionId))
};

/// Keeps the catalog current, and makes every purchase of the game.
class IShopService {
 public:
  virtual ~IShopService() = default;

  /// Whether the catalog of this session has arrived.
  virtual const ReactiveProperty<bool>& Initialized() const = 0;

  /// The outcome is a BuyCompleteSignal. A request without a usable bundle or price is only logged.
  virtual void Buy(const std::shared_ptr<Bundle>& bundle, const BuyOptions& options) = 0;
  virtual void Buy(const Bundle& bundle, const Data::Entities::Price& price, const BuyOptions& options) = 0;
  virtual void Buy(std::int64_t bundleId, const BuyOptions& options) = 0;
  virtual void Buy(std::int64_t bundleId, std::int64_t priceId, const BuyOptions& options) = 0;
};

}  // namespace CV::Framework::Shop
