/*
 * Runs purchases between the store and one listener. Initialize subscribes to the store's events
 * and connects; once that succeeds, the products that are both defined and offered are kept in
 * _products, which the lookups by id read. A purchase goes from BeginPurchase to the store, comes
 * back as paid through ProcessPurchase, and is confirmed to the store only in CompletePurchase.
 * Refused calls and failures that the store reports end in Fail, which gives the listener a reason
 * and, where it is known, the product.
 */
#include "shop/purchasing/Purchaser.h"

#include "framework/core/logging/CVLog.h"
#include "framework/core/shared/AnalyticsSignals.h"
#include "framework/core/signals/SignalBus.h"

using CV::Framework::Purchasing::EngineIap::Purchaser;
using CV::Framework::SharedSignals::AnalyticsSignals::PurchaseVerificationReceivedSignal;

namespace CV::Framework::Purchasing {

// The definitions and the listener are stored before Connect, which uses both. The events are
// subscribed first too, so that one raised while connecting has a receiver. The outcome comes
// through the listener, not as a return value.
void Purchaser::Initialize(std::vector<ProductDefinition> productDefinitions, Ref<IPurchaserListener> listener) {
  _productDefinitions = std::move(productDefinitions);
  _purchaserListener = std::move(listener);
  _controller->PurchasePaid.Subscribe(this, &Purchaser::ProcessPurchase);
  _controller->PurchaseFailed.Subscribe(this, &Purchaser::OnPurchaseFailed);
  Connect();
}

Task<> Purchaser::Connect() {
  // A result that tests true is a failure. _initialized is then not set, so BeginPurchase and
  // CompletePurchase go on refusing products.
  if (const auto failure = co_await _controller->Initialize(_productDefinitions)) {
    CVLog::LogError(LogType::Purchasing, "{0}() error:{1} message:'{2}'", "OnInitializeFailed", failure->Reason,
                    failure->Message);
    _purchaserListener->InitializationFailed(fmt::format("Error:{}, Message:{}", failure->Reason, failure->Message));
    co_return;
  }
  CVLog::Log(LogType::Purchasing, "OnInitialized()");
  // The flag and the product list are both ready before the listener is told, so it can begin a
  // purchase from within InitializationSucceed.
  _initialized = true;
  RebuildProducts();
  _purchaserListener->InitializationSucceed(_products);
}

void Purchaser::UpdateProducts(std::vector<ProductDefinition> productDefinitions) {
  // The new list replaces the old one: a product missing from it drops out of _products at the
  // next rebuild.
  _productDefinitions = std::move(productDefinitions);
  FetchAdditionalProducts();
}

Task<> Purchaser::FetchAdditionalProducts() {
  // A failed fetch is only logged. _products keeps its former content and the listener is not
  // called.
  if (const auto failure = co_await _controller->FetchAdditionalProducts(_productDefinitions)) {
    CVLog::LogWarning(LogType::Purchasing, "Fetch additionalProducts Failed: Error:{0}, Message:{1}", failure->Reason,
                      failure->Message);
    co_return;
  }
  RebuildProducts();
  _purchaserListener->UpdateProducts(_products);
}

// Keeps the products that the store offers and the game defines, in the store's order. With
// definitions a, b, c and offers c, a, x, the result is c, a. If two definitions share an id, the
// first one counts.
void Purchaser::RebuildProducts() {
  _products.clear();
  for (const StoreProduct& offered : _controller->Products()) {
    const auto definition = std::ranges::find(_productDefinitions, offered.Id, &ProductDefinition::Id);
    if (definition != _productDefinitions.end()) _products.push_back({*definition, offered.Metadata});
  }
}

void Purchaser::BeginPurchase(const std::string& productId) {
  CVLog::Log(LogType::Purchasing, "BeginPurchase({0})", productId);
  // RequireProduct has already told the listener of an unknown id, so an empty result needs no
  // further handling.
  if (const auto product = RequireProduct(productId)) BeginPurchase(*product);
}

void Purchaser::BeginPurchase(const Product& product) {
  const std::string& id = product.Definition.Id;
  CVLog::Log(LogType::Purchasing, "BeginPurchase({{ id: {0} }})", id);
  if (!_initialized) return Fail(product, "BeginPurchase fail: Not initialized.");
  if (!_controller->WithId(id)) {
    return Fail(product, "BeginPurchase fail: Product '" + id + "' is not found or is not available for purchase.");
  }
  // The listener hears of the start before the store is asked, so PurchaseStarted comes ahead of
  // any outcome of this request.
  _purchaserListener->PurchaseStarted(product);
  _controller->InitiatePurchase(id);
}

void Purchaser::CompletePurchase(const std::string& productId) {
  CVLog::Log(LogType::Purchasing, "CompletePurchase({0})", productId);
  if (const auto product = RequireProduct(productId)) CompletePurchase(*product);
}

void Purchaser::CompletePurchase(const Product& product) {
  const std::string& id = product.Definition.Id;
  CVLog::Log(LogType::Purchasing, "CompletePurchase({{ id: {0} }})", id);
  if (!_initialized) return Fail(product, "CompletePurchase fail: Not initialized.");
  // The store is asked again because the availability and the transaction id are in its own entry,
  // not in the product passed in.
  const std::optional<StoreProduct> offered = _controller->WithId(id);
  if (!offered) return Fail(product, "CompletePurchase fail: Product '" + id + "' is not found.");
  if (!offered->AvailableToPurchase) {
    return Fail(product, "CompletePurchase fail: Product '" + id + "' is not available for purchase.");
  }

  _signalSender->Send(
      PurchaseVerificationReceivedSignal{.IsoCurrencyCode = product.ProductMetadata.IsoCurrencyCode,
                                         .LocalizedPrice = fmt::format("{}", product.ProductMetadata.LocalizedPrice),
                                         .ProductDefinitionId = id,
                                         .CurrentStore = std::string(IStore::Name)});
  // Reached only when all checks have passed. The local copy in offered still holds the
  // transaction id for the listener after the confirmation.
  _controller->ConfirmPendingPurchase(id);
  _purchaserListener->PurchaseCompleted(product, offered->TransactionId);
}

// Passes the receipt and transaction id on without confirming anything; the confirmation is left
// to a later CompletePurchase.
void Purchaser::ProcessPurchase(const StoreProduct& paid) {
  CVLog::Log(LogType::Purchasing, "ProcessPurchase() {0} {1}", paid.Id, paid.TransactionId);
  // A purchase of a product that is not registered stays pending in the store.
  if (const auto product = GetProduct(paid.Id)) {
    _purchaserListener->PurchaseProcessed(*product, paid.Receipt, paid.TransactionId);
  }
}

void Purchaser::OnPurchaseFailed(const PurchaseFailureDescription& failure) {
  CVLog::LogError(LogType::Purchasing, "{0}() productId:{1} reason:{2} message:'{3}'", "OnPurchaseFailed",
                  failure.ProductId, failure.Reason, failure.Message);
  // An unregistered id gives an empty product here, and the listener still gets the reason.
  Fail(GetProduct(failure.ProductId), fmt::format("Reason:{}, Message:{}", failure.Reason, failure.Message));
}

// Ids are compared exactly, case included. The result is a copy, so it stays valid when
// RebuildProducts clears the list.
std::optional<Product> Purchaser::GetProduct(const std::string& id) const {
  for (const Product& product : _products) {
    if (product.Definition.Id == id) return product;
  }
  CVLog::LogError(LogType::Purchasing, "product with id '{0}' not found", id);
  return std::nullopt;
}

std::optional<Product> Purchaser::RequireProduct(const std::string& id) const {
  std::optional<Product> product = GetProduct(id);
  if (!product) Fail(std::nullopt, "Product with id '" + id + "' is not registered.");
  return product;
}

// The product is empty when the id matched nothing registered, so a listener must be ready for
// that. Before a listener is set, the call does nothing.
void Purchaser::Fail(const std::optional<Product>& product, const std::string& reason) const {
  if (_purchaserListener) _purchaserListener->PurchaseFailed(product, reason);
}

}  // namespace CV::Framework::Purchasing
