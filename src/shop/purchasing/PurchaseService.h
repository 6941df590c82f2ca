/*
 * Declares the service with two faces: the game calls it to start, buy and complete, and the
 * store's adapter calls it with results. A purchase stays open at the store until Complete is
 * called, which PaidPurchases does after the game server's final answer.
 */
#pragma once

#include "shop/purchasing/Purchaser.h"

namespace CV::Framework::Purchasing {

/// Passes requests on to the store's adapter, and the store's answers on to every purchase handler.
class PurchaseService : public Object, public IPurchaseService, public IPurchaserListener {
 public:
  DESCRIBE_BASES(PurchaseService, IPurchaseService)

  const std::optional<std::vector<Product>>& Products() const override { return _products; }
  void Initialize(const std::vector<ProductDefinition>& definitions) override;
  void Purchase(const std::string& productId) override { _purchaser->BeginPurchase(productId); }
  // Asks the store about definitions; the overload below, which takes products, receives a list
  // from it.
  void UpdateProducts(const std::vector<ProductDefinition>& definitions) override;
  void Complete(const std::string& productId) override { _purchaser->CompletePurchase(productId); }

  void InitializationSucceed(const std::vector<Product>& products) override;
  void InitializationFailed(const std::string& failureReason) override;
  void UpdateProducts(const std::vector<Product>& products) override;
  void PurchaseStarted(const Product& product) override;
  void PurchaseProcessed(const Product& product, const std::string& receipt, const std::string& transactionId) override;
  void PurchaseCompleted(const Product& product, const std::string& transactionId) override;
  void PurchaseFailed(const std::optional<Product>& product, const std::string& reason) override;
  void PurchaseVerification(bool success, const std::string& transactionId) override;

 private:
  InjectAll<IPurchaseHandler> _purchaseHandlers;
  Inject<IPurchaser> _purchaser;
  // Empty until initialization succeeds or an update arrives, and again after a failed
  // initialization, so callers must check before they read it.
  std::optional<std::vector<Product>> _products;
};

}  // namespace CV::Framework::Purchasing
