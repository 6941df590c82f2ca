#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"
#include "platform/reflection/Describe.h"
#include "platform/tasks/Task.h"

namespace Platform {

enum class StoreProductType { Consumable, NonConsumable, Subscription };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
DESCRIBE_ENUM(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable, AppNotKnown)

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown
};
DESCRIBE_ENUM(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
              SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown)

struct StoreProductDefinition {
  std::string Id;
  StoreProductType Type = StoreProductType::Consumable;
};

struct StoreProductMetadata {
  std::string LocalizedPriceString;
  std::string LocalizedTitle;
  std::string LocalizedDescription;
  std::string IsoCurrencyCode;
  double LocalizedPrice = 0;
  /// The title in other languages, by their two-letter codes, where the store has them.
  OrderedMap<std::string, std::string> LocalizedTitles;
  DESCRIBE(StoreProductMetadata, (),
           (LocalizedPriceString, LocalizedTitle, LocalizedDescription, IsoCurrencyCode, LocalizedPrice,
            LocalizedTitles))
};

/// The product's price as the language writes it ("$0.99" in English, "0,99 $" in German), or the store's own text
/// where it names no amount and currency.
std::string PriceIn(const StoreProductMetadata& product, std::string_view languageCode);
/// The product's title in that language, or the store's own where it has none in it.
std::string TitleIn(const StoreProductMetadata& product, std::string_view languageCode);

struct StoreProduct {
  std::string Id;
  StoreProductMetadata Metadata;
  bool AvailableToPurchase = true;
  // Of its unconfirmed purchase, if there is one.
  std::string TransactionId;
  std::string Receipt;
};

struct InitializationFailure {
  InitializationFailureReason Reason{};
  std::string Message;
};

struct PurchaseFailureDescription {
  std::string ProductId;
  PurchaseFailureReason Reason{};
  std::string Message;
};

/// What the player answers in the store's own purchase dialog.
enum class StoreAnswer { Buy, Cancel, Decline };

/// The purchase dialog of the store's stand-in.
class IStorePrompt {
 public:
  virtual ~IStorePrompt() = default;
  virtual Task<StoreAnswer> Ask(StoreProductMetadata product) = 0;
};

/// The app store's billing service.
class IStore {
 public:
  static constexpr std::string_view Name = "GooglePlay";
  /// Gives the failure, if there is one.
  using Outcome = Task<std::optional<InitializationFailure>>;

  virtual ~IStore() = default;

  /// After a success, PurchasePaid is raised for each purchase that was never confirmed.
  virtual Outcome Initialize(std::vector<StoreProductDefinition> definitions) = 0;
  virtual Outcome FetchAdditionalProducts(std::vector<StoreProductDefinition> definitions) = 0;
  /// Those of the definitions that the store knows.
  virtual std::vector<StoreProduct> Products() const = 0;
  virtual std::optional<StoreProduct> WithId(const std::string& id) const = 0;

  virtual void InitiatePurchase(const std::string& id) = 0;
  virtual void ConfirmPendingPurchase(const std::string& id) = 0;

  /// The purchase stays pending until it is confirmed.
  Event<StoreProduct> PurchasePaid;
  Event<PurchaseFailureDescription> PurchaseFailed;
};

}  // namespace Platform
