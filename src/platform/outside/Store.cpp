/*
 * Writes a product's price and title for a given language, falling back to the store's own strings
 * where the metadata lacks what that needs.
 */
#include "platform/outside/Store.h"

#include <QLocale>

namespace Platform {
namespace {

// A code with no symbol here stands for itself, so a price in CHF carries the letters CHF.
QString SymbolOf(const std::string& isoCurrencyCode) {
  if (isoCurrencyCode == "USD") return "$";
  if (isoCurrencyCode == "EUR") return "€";
  if (isoCurrencyCode == "GBP") return "£";
  return QString::fromStdString(isoCurrencyCode);
}

}  // namespace

std::string PriceIn(const StoreProductMetadata& product, std::string_view languageCode) {
  // Without an amount in a known currency the store's own text is all there is.
  if (product.IsoCurrencyCode.empty() || product.LocalizedPrice <= 0 || languageCode.empty()) {
    return product.LocalizedPriceString;
  }
  const QLocale locale(QString::fromUtf8(languageCode.data(), static_cast<qsizetype>(languageCode.size())));
  return locale.toCurrencyString(product.LocalizedPrice, SymbolOf(product.IsoCurrencyCode), 2).toStdString();
}

std::string TitleIn(const StoreProductMetadata& product, std::string_view languageCode) {
  // Codes must match exactly: "de-DE" misses a title kept under "de" and gets the store's own.
  const auto title = product.LocalizedTitles.find(std::string(languageCode));
  return title != product.LocalizedTitles.end() ? title->second : product.LocalizedTitle;
}

}  // namespace Platform
