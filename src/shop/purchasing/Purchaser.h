/*
 * Declares the purchaser, its interface and the listener it reports to. Callers give Initialize
 * the product definitions and a listener, then begin and complete purchases by product or by id.
 * Results do not come back from these calls, which return nothing, but through the listener.
 */
#pragma once

#include "platform/container/Inject.h"
#include "shop/purchasing/IPurchaseService.h"

namespace CV::Framework::Core::Signals {
class ISignalSender;
}  // namespace CV::Framework::Core::Signals

namespace CV::Framework::Purchasing {

// Adds the state of the store connection and of the product list to the purchase events of
// IPurchaseListener.
class IPurchaserListener : public IPurchaseListener {
 public:
  virtual void InitializationSucceed(const std::vector<Product>& products) = 0;
  virtual void InitializationFailed(const std::string& failureReason) = 0;
  // Called with the whole rebuilt list after a successful fetch, not just with the additions.
  virtual void UpdateProducts(const std::vector<Product>& products) = 0;
};

class IPurchaser {
 public:
  virtual ~IPurchaser() = default;

  // True once the store has connected and stays true from then on, even if a later fetch of
  // products fails.
  virtual bool Initialized() const = 0;
  virtual void Initialize(std::vector<ProductDefinition> productDefinitions, Ref<IPurchaserListener> listener) = 0;
  virtual void UpdateProducts(std::vector<ProductDefinition> productDefinitions) = 0;
  virtual void BeginPurchase(const Product& product) = 0;
  // Looks the id up among the registered products first; an unknown one is reported as a failed
  // purchase without a product.
  virtual void BeginPurchase(const std::string& productId) = 0;
  virtual void CompletePurchase(const Product& product) = 0;
  virtual void CompletePurchase(const std::string& productId) = 0;
};

}  // namespace CV::Framework::Purchasing

namespace CV::Framework::Purchasing::EngineIap {

/// The only code that talks to the store. It tells one listener of every outcome, and retries nothing.
class Purchaser final : public Object, public IPurchaser {
 public:
  DESCRIBE_BASES(Purchaser, IPurchaser)

  bool Initialized() const override { return _initialized; }
  void Initialize(std::vector<ProductDefinition> productDefinitions, Ref<IPurchaserListener> listener) override;
  void UpdateProducts(std::vector<ProductDefinition> productDefinitions) override;
  void BeginPurchase(const Product& product) override;
  void BeginPurchase(const std::string& productId) override;
  void CompletePurchase(const Product& product) override;
  void CompletePurchase(const std::string& productId) override;

 private:
  Task<> Connect();
  Task<> FetchAdditionalProducts();
  // Must run after each successful answer of the store, as _products is not updated otherwise.
  void RebuildProducts();
  void ProcessPurchase(const StoreProduct& paid);
  void OnPurchaseFailed(const PurchaseFailureDescription& failure);
  std::optional<Product> GetProduct(const std::string& id) const;
  /// Reports the failure of a purchase if there is none.
  std::optional<Product> RequireProduct(const std::string& id) const;
  void Fail(const std::optional<Product>& product, const std::string& reason) const;

  Inject<IStore> _controller;
  Inject<ISignalSender> _signalSender;
  // The defined products that the store offers, with the store's metadata. Empty until the first
  // rebuild.
  std::vector<Product> _products;
  Ref<IPurchaserListener> _purchaserListener;
  // What the game asked for last, whether or not the store offers it.
  std::vector<ProductDefinition> _productDefinitions;
  bool _initialized = false;
};

}  // namespace CV::Framework::Purchasing::EngineIap
