/*
 * Finds the price text of a bundle by matching its store product id against the products that the
 * purchase service lists.
 */
#include "shop/purchasing/ShownPrice.h"

#include "framework/core/logging/CVLog.h"
#include "platform/text/Strings.h"
#include "shop/purchasing/PriceResolver.h"

namespace CV::Framework::Purchasing {

std::string ShownStorePrice(const Shop::Data::Entities::Bundle& bundle, const Shop::IPriceResolver& prices,
                            const IPurchaseService& store) {
  const auto productId = prices.TryGetStoreProductId(bundle);
  if (!productId) {
    CVLog::LogError(LogType::Purchasing, "Failed to get store product id for bundle {0}", bundle.Id);
    return "UNKNOWN";
  }
  // A service without a product list counts as an empty one and ends in "UNKNOWN". The ids are
  // matched regardless of case.
  for (const Product& product : store.Products().value_or(std::vector<Product>())) {
    if (EqualsIgnoreCase(product.Definition.Id, *productId)) return ShownPrice(product.ProductMetadata);
  }
  return "UNKNOWN";
}

}  // namespace CV::Framework::Purchasing
