#pragma once

#include <string>
#include <vector>

#include "net/rest/HttpSignals.h"

namespace CV::Framework::Purchasing {

/// Asks the web API to check a receipt, and to give a token for it.
struct PaymentRequest : HttpClient::HttpRequestSignal {
  DESCRIBE(PaymentRequest, (HttpRequestSignal), (Price, PriceId, Currency, ProductID, GameShopBundleID, PromotionID))
  /// Not described, so that no log line holds it.
  std::string Receipt;
  /// In whole units of the currency.
  int Price = -1;
  std::int64_t PriceId = -1;
  std::string Currency;
  /// The store's id of the product.
  std::string ProductID;
  std::int64_t GameShopBundleID = 0;
  int PromotionID = 0;
};

struct PaymentResponse : HttpClient::HttpResponseSignal {
  DESCRIBE(PaymentResponse, (HttpResponseSignal), (ProductID, PaymentToken))
  std::string ProductID;
  std::string PaymentToken;
};

struct GetIapProductsRequestSignal : HttpClient::HttpRequestSignal {
  DESCRIBE_BASES(GetIapProductsRequestSignal, HttpRequestSignal)
};

struct GetIapProductsResultSignal : HttpClient::HttpResponseSignal {
  DESCRIBE(GetIapProductsResultSignal, (HttpResponseSignal), (ExternalIDs))
  std::vector<std::string> ExternalIDs;
};

}  // namespace CV::Framework::Purchasing
