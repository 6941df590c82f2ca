#pragma once

#include "framework/config/localization/LocalizationManager.h"
#include "shop/purchasing/IPurchaseService.h"

namespace CV::Framework::Purchasing {

/// A product's price as the language that the game speaks writes it.
inline std::string ShownPrice(const Core::Products::ProductMetadata& product) {
  const auto& culture = Localization::Core::LocalizationManager::Instance()->CurrentCulture();
  return Platform::PriceIn(product, culture ? culture->TwoLetterISOLanguageName() : "");
}

}  // namespace CV::Framework::Purchasing
