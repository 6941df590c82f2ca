#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/Wired.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/currency/CurrencyType.h"

namespace Plumtide::Engine {

/// The wired fields that all currency views have. A part that the template leaves out is skipped.
struct CurrencyDisplay {
  CurrencyDisplay(Component* view, const char* amountTemplate)
      : CurrencyImage(view, "currencyImage", nullptr),
        CurrencyTitle(view, "currencyTitle", nullptr),
        CurrencyAmount(view, "currencyAmount", nullptr),
        UseGlobalNumberFormat(view, "useGlobalNumberFormat", true),
        CurrencyAmountTemplate(view, "currencyAmountTemplate", amountTemplate) {}

  std::string GetFormattedAmount(std::int64_t amount) const;
  /// Puts the texts into the template's "{0}" and "{1}".
  void ShowAmount(std::string_view first, std::string_view second = "") const;

  Wired<Image> CurrencyImage;
  Wired<Label> CurrencyTitle;
  Wired<Label> CurrencyAmount;
  Wired<bool> UseGlobalNumberFormat;
  Wired<std::string> CurrencyAmountTemplate;
};

/// The colours of an amount that the player cannot pay, and of one that they can.
struct AffordabilityColors {
  explicit AffordabilityColors(Component* view)
      : RedColor(view, "redColor", {0.38222224f, 0.08627451f, 0.05882353f}),
        GreenColor(view, "greenColor", {0.14666666f, 0.25882354f, 0.011764706f}) {}

  Color For(bool canAfford) const { return canAfford ? *GreenColor : *RedColor; }

  Wired<Color> RedColor;
  Wired<Color> GreenColor;
};

/// None if the currency has no sprite, or the active scene has no factory for it.
Task<Sprite> LoadCurrencySprite(Services::Clubhouse::Catalog::Domain::CurrencyType currency);

}  // namespace Plumtide::Engine
