/*
 * Adds to the purchase service two answers for the screens: whether the store's start has ended,
 * and whether it left a product list to sell from.
 */
#pragma once

#include "shop/purchasing/PurchaseService.h"

namespace Plumtide::Services::Shop {

/// Also tells the screens whether there is a store to open.
class PtdPurchaseService final : public CV::Framework::Purchasing::PurchaseService, public IPTDPurchaseService {
 public:
  DESCRIBE_BASES(PtdPurchaseService, PurchaseService, IPTDPurchaseService)

  bool IsInitialized() const override { return _isInitialized; }
  bool IsAvailable() const override { return Products().has_value(); }

  void InitializationSucceed(const std::vector<CV::Framework::Purchasing::Product>& products) override {
    PurchaseService::InitializationSucceed(products);
    _isInitialized = true;
  }

  void InitializationFailed(const std::string& failureReason) override {
    PurchaseService::InitializationFailed(failureReason);
    // Failure counts as initialized too, since the attempt is over. IsAvailable tells the outcomes
    // apart, because the base call has just reset the products.
    _isInitialized = true;
  }

 private:
  bool _isInitialized = false;
};

}  // namespace Plumtide::Services::Shop
