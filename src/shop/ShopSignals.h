#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/signals/Signal.h"
#include "shop/catalog/domain/ShopEntities.h"

namespace CV::Framework::Shop {

struct GameShopBuyErrorInfo {
  static constexpr int InternalError = 10;

  /// The game server's reason or the web API's code; 0 for a failure in the store.
  int ErrorCode = 0;
  std::string ErrorMessage;
  DESCRIBE(GameShopBuyErrorInfo, (), (ErrorCode, ErrorMessage))
};

/// The reason that a failure names: "Reason:UserCancelled, Message:…", as the store reports one, gives
/// "UserCancelled", and a bare reason such as "NOT_ENOUGH_MONEY" stands as it is.
std::string FailureReasonOf(const GameShopBuyErrorInfo& error);
inline bool IsUserCancellation(const GameShopBuyErrorInfo& error) { return FailureReasonOf(error) == "UserCancelled"; }
/// The reason of a purchase whose answer was lost with the connection.
inline constexpr const char* ConnectionLost = "ConnectionLost";

/// The catalog has changed already.
struct ShopUpdatedSignal : Signal {
  DESCRIBE(ShopUpdatedSignal, (Signal), (AddedProducts, RemovedProducts, UpdatedProducts))
  std::vector<std::int64_t> AddedProducts;
  std::vector<std::int64_t> RemovedProducts;
  std::vector<std::int64_t> UpdatedProducts;
};

/// A purchase has ended. One that failed before it reached the game server has no ids.
struct BuyCompleteSignal : Signal {
  DESCRIBE(BuyCompleteSignal, (Signal), (Success, ProductId, PriceId, Source, ErrorInfo))
  bool Success = false;
  /// The bundle's id.
  std::int64_t ProductId = 0;
  std::int64_t PriceId = 0;
  std::int64_t Source = 0;
  /// Those that the purchase has changed.
  std::vector<RawProduct> Products;
  std::optional<GameShopBuyErrorInfo> ErrorInfo;
};

/// A paid purchase has been confirmed to the store.
struct IapPurchaseCompleteSignal : Signal {
  DESCRIBE(IapPurchaseCompleteSignal, (Signal), (Revenue, Currency, ProductId))
  float Revenue = 0;
  std::string Currency;
  /// The store's id of the product.
  std::string ProductId;
};

}  // namespace CV::Framework::Shop

namespace Plumtide::Services::Shop {

/// The store is about to open, so a player who waits for a match leaves the queue.
struct StartRealPurchaseSignal : Signal {
  DESCRIBE_BASES(StartRealPurchaseSignal, Signal)
};

}  // namespace Plumtide::Services::Shop
