/*
 * Gives purchase handlers a fixed frame: the public callbacks are final, write a log line and then
 * call a protected hook that the derived class fills in. Since the log comes first, a step shows
 * up even if its hook fails.
 */
#pragma once

#include "framework/core/logging/CVLog.h"
#include "shop/purchasing/IPurchaseService.h"

namespace CV::Framework::Purchasing {

/// A base for purchase handlers that logs each step under the name of `THandler`.
template <class THandler>
class PurchaseHandler : public IPurchaseHandler {
 public:
  DESCRIBE_BASES(PurchaseHandler, IPurchaseHandler)

  void PurchaseStarted(const Product& product) final {
    // The log line leaves out the product, and in the steps below also the receipt, transaction id
    // and failure reason.
    Log("PurchaseStarted");
    OnPurchaseStarted(product);
  }

  void PurchaseProcessed(const Product& product, const std::string& receipt, const std::string& transactionId) final {
    Log("PurchaseProcessed");
    OnPurchaseProcessed(product, receipt, transactionId);
  }

  void PurchaseCompleted(const Product& product, const std::string& transactionId) final {
    Log("PurchaseCompleted");
    OnPurchaseCompleted(product, transactionId);
  }

  void PurchaseFailed(const std::optional<Product>& product, const std::string& reason) final {
    Log("PurchaseFailed");
    OnPurchaseFailed(product, reason);
  }

  // Has no hook, so a derived class cannot react to verification.
  void PurchaseVerification(bool, const std::string&) final { Log("PurchaseVerification"); }

 protected:
  // The four hooks are pure, so a handler must define each of them, if only with an empty body.
  virtual void OnPurchaseStarted(const Product& product) = 0;
  virtual void OnPurchaseProcessed(const Product& product, const std::string& receipt,
                                   const std::string& transactionId) = 0;
  virtual void OnPurchaseCompleted(const Product& product, const std::string& transactionId) = 0;
  virtual void OnPurchaseFailed(const std::optional<Product>& product, const std::string& reason) = 0;

 private:
  // The name comes from the template argument, not from the object, so a class derived further
  // still logs as THandler.
  static void Log(std::string_view step) {
    CVLog::Log(LogType::Purchasing, "{0}: {1}", TypeId::Of<THandler>().Name(), step);
  }
};

}  // namespace CV::Framework::Purchasing
