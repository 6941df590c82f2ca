#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/Namespaces.h"
#include "platform/outside/Store.h"

namespace CV::Framework::Purchasing::Core {

enum class LogType { Purchasing };
DESCRIBE_ENUM(LogType, Purchasing)

}  // namespace CV::Framework::Purchasing::Core

// What the purchase service, the store and the shop's tiles say of a product, whatever the store.
namespace CV::Framework::Purchasing::Core::Products {

using ProductType = StoreProductType;
using ProductDefinition = StoreProductDefinition;
using ProductMetadata = StoreProductMetadata;

/// A product that the game has registered and the store knows.
struct Product {
  ProductDefinition Definition;
  Products::ProductMetadata ProductMetadata;
};

}  // namespace CV::Framework::Purchasing::Core::Products

// Inside this namespace, `Core` is the purchasing's own: the framework's core is written `CV::Framework::Core`.
namespace CV::Framework::Purchasing {

using Core::LogType;
using Core::Products::Product;
using Core::Products::ProductDefinition;

class IPurchaseListener {
 public:
  virtual ~IPurchaseListener() = default;

  virtual void PurchaseStarted(const Product& product) = 0;
  /// The player has paid. The store tells of it again after each start, until it is completed.
  virtual void PurchaseProcessed(const Product& product, const std::string& receipt,
                                 const std::string& transactionId) = 0;
  virtual void PurchaseCompleted(const Product& product, const std::string& transactionId) = 0;
  /// Without a product if it is not registered.
  virtual void PurchaseFailed(const std::optional<Product>& product, const std::string& reason) = 0;
  virtual void PurchaseVerification(bool success, const std::string& transactionId) = 0;
};

/// Whatever is bound as this hears of every purchase.
class IPurchaseHandler : public IPurchaseListener {};

/// Sells for real money, whatever the store.
class IPurchaseService {
 public:
  virtual ~IPurchaseService() = default;

  /// Absent until the store is initialised.
  virtual const std::optional<std::vector<Product>>& Products() const = 0;
  virtual void Initialize(const std::vector<ProductDefinition>& definitions) = 0;
  virtual void Purchase(const std::string& productId) = 0;
  virtual void UpdateProducts(const std::vector<ProductDefinition>& definitions) = 0;
  /// Confirms to the store that the purchase has been delivered.
  virtual void Complete(const std::string& productId) = 0;
};

}  // namespace CV::Framework::Purchasing

namespace Plumtide::Services::Shop {

class IPTDPurchaseService {
 public:
  virtual ~IPTDPurchaseService() = default;
  /// The store has answered, one way or the other.
  virtual bool IsInitialized() const = 0;
  virtual bool IsAvailable() const = 0;
};

}  // namespace Plumtide::Services::Shop
