/*
 * Stands between the store's adapter and the game's purchase handlers. Requests go down to the
 * purchaser, which gets this object as its listener and reports back through the callbacks.
 * Product lists are kept here, while purchase events are handed to each handler in turn and leave
 * no state behind.
 */
#include "shop/purchasing/PurchaseService.h"

#include "framework/core/logging/CVLog.h"
#include "platform/text/Strings.h"

namespace CV::Framework::Purchasing {

void PurchaseService::Initialize(const std::vector<ProductDefinition>& definitions) {
  // The cast picks the listener side of this object, the one that takes the store's callbacks.
  _purchaser->Initialize(definitions, static_cast<IPurchaserListener*>(this));
}

void PurchaseService::UpdateProducts(const std::vector<ProductDefinition>& definitions) {
  _purchaser->UpdateProducts(definitions);
}

void PurchaseService::InitializationSucceed(const std::vector<Product>& products) {
  std::vector<std::string> ids;
  for (const Product& product : products) ids.push_back(product.Definition.Id);
  CVLog::Log(LogType::Purchasing, "Purchaser initialization succeed, products: {0}", Join(ids, ","));
  _products = products;
}

void PurchaseService::InitializationFailed(const std::string& failureReason) {
  // No list at all means that the store is not available, which PtdPurchaseService::IsAvailable
  // reads. An empty list would still count as available.
  _products.reset();
  CVLog::LogError(LogType::Purchasing, "Purchaser initialization failed: {0}", failureReason);
}

void PurchaseService::UpdateProducts(const std::vector<Product>& products) {
  CVLog::Log(LogType::Purchasing, "Purchaser updated products");
  // Replaces the whole list, so a product missing from the update is gone.
  _products = products;
}

void PurchaseService::PurchaseStarted(const Product& product) {
  // Handlers run one after another within this call, so a slow one delays the rest.
  for (const auto& handler : _purchaseHandlers.Get()) handler->PurchaseStarted(product);
}

void PurchaseService::PurchaseProcessed(const Product& product, const std::string& receipt,
                                        const std::string& transactionId) {
  for (const auto& handler : _purchaseHandlers.Get()) handler->PurchaseProcessed(product, receipt, transactionId);
}

void PurchaseService::PurchaseCompleted(const Product& product, const std::string& transactionId) {
  for (const auto& handler : _purchaseHandlers.Get()) handler->PurchaseCompleted(product, transactionId);
}

void PurchaseService::PurchaseFailed(const std::optional<Product>& product, const std::string& reason) {
  // The product may be absent, and handlers must allow for that.
  for (const auto& handler : _purchaseHandlers.Get()) handler->PurchaseFailed(product, reason);
}

void PurchaseService::PurchaseVerification(bool success, const std::string& transactionId) {
  for (const auto& handler : _purchaseHandlers.Get()) handler->PurchaseVerification(success, transactionId);
}

}  // namespace CV::Framework::Purchasing
