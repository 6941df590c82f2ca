/*
 * Converts currencies to asset names and back, with the way back built on the way there, so that
 * the two cannot drift apart.
 */
#include "ui/currency/CurrencyType.h"

#include "platform/text/Strings.h"

namespace Plumtide::Services::Clubhouse::Catalog::Domain {

std::string AssetNameOf(CurrencyType currency) {
  if (currency == CurrencyType::None) return "none";
  // An exception to the rule below, which would give "currency_dice". That rule turns TimberPlanks
  // into "currency_timberplanks".
  if (currency == CurrencyType::Dice) return "currency_dices";
  return "currency_" + ToLower(EnumName(currency));
}

CurrencyType CurrencyOfAssetName(std::string_view assetName) {
  for (const auto& currency : Enumerators<CurrencyType>) {
    if (AssetNameOf(currency.Value) == assetName) return currency.Value;
  }
  return CurrencyType::None;
}

}  // namespace Plumtide::Services::Clubhouse::Catalog::Domain
