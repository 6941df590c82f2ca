/*
 * Formats and writes the amounts of the currency views, and fetches a currency's sprite through
 * the active scene's factory.
 */
#include "ui/currency/CurrencyDisplay.h"

#include "engine/core/DynamicInjection.h"
#include "engine/extensions/NumberUtils.h"
#include "ui/factories/IGenericUiFactory.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Engine {

std::string CurrencyDisplay::GetFormattedAmount(std::int64_t amount) const {
  return *UseGlobalNumberFormat ? Utils::NumberUtils::ToFormattedString(amount) : std::to_string(amount);
}

void CurrencyDisplay::ShowAmount(std::string_view first, std::string_view second) const {
  // The template is known only at run time. Arguments that it does not use are ignored, so "{0}"
  // works with an empty second text, but a malformed template throws.
  CurrencyAmount->SetText(fmt::format(fmt::runtime(*CurrencyAmountTemplate), first, second));
}

Task<Sprite> LoadCurrencySprite(CurrencyType currency) {
  const auto factory = Core::DynamicInjection::TryResolve<Scenes::Generic::Factories::IGenericUiFactory>();
  // Without a factory the caller still gets a task to await, which yields an empty sprite.
  return factory ? factory->GetCurrencySprite(currency) : FromResult(Sprite());
}

}  // namespace Plumtide::Engine
