#pragma once

#include "framework/config/localization/LocalizationManager.h"
#include "shop/purchasing/IPurchaseService.h"

namespace CV::Framework::Shop {
class IPriceResolver;
}
namespace CV::Framework::Shop::Data::Entities {
class Bundle;
}

namespace CV::Framework::Purchasing {

/// The language that the game speaks, by its two-letter code.
inline std::string ShownLanguage() {
  const auto& culture = Localization::Core::LocalizationManager::Instance()->CurrentCulture();
  return culture ? culture->TwoLetterISOLanguageName() : "";
}

/// A product's price as the language that the game speaks writes it.
inline std::string ShownPrice(const Core::Products::ProductMetadata& product) {
  return Platform::PriceIn(product, ShownLanguage());
}

/// The price of a bundle that is sold for real money, as the store asks it and the language that the game speaks
/// writes it; "UNKNOWN" where the store has no product for it.
std::string ShownStorePrice(const Shop::Data::Entities::Bundle& bundle, const Shop::IPriceResolver& prices,
                            const IPurchaseService& store);

/// A product's title in the language that the game speaks, where the store has it.
inline std::string ShownTitle(const Core::Products::ProductMetadata& product) {
  return Platform::TitleIn(product, ShownLanguage());
}

}  // namespace CV::Framework::Purchasing
