/*
 * Builds padded text keys, picks countdown patterns and looks up bundle icons.
 */
#include "shop/ui/ShopHelper.h"

#include <fmt/format.h>

namespace Plumtide::Scenes::Clubhouse::UI::Shop {

std::string Helper::PTDShopHelper::GetPaddedName(std::string_view textTemplate, std::string_view number) {
  std::string padded(number);
  // Counts characters, not digits: "42" gets three zeros and becomes "00042", while "123456" is
  // left as it is.
  if (padded.size() < ShopBundlePadLength) padded.insert(0, ShopBundlePadLength - padded.size(), '0');
  return fmt::format(fmt::runtime(textTemplate), padded);
}

std::string Helper::PTDShopHelper::GetPaddedName(std::string_view textTemplate, std::int64_t number) {
  return GetPaddedName(textTemplate, std::to_string(number));
}

std::string GetTimerFormat(Seconds timeLeft) {
  // The limits are tested from the largest down and include their own value: exactly 24 hours
  // shows days, 90 seconds shows minutes.
  if (timeLeft >= 24h) return "%d'd 'hh'h 'mm'm'";
  if (timeLeft >= 1h) return "%h'h 'mm'm 'ss's'";
  if (timeLeft >= 1min) return "%m'm 'ss's'";
  return "%s's'";
}

const Engine::AssetReferenceSprite* PTDShopBundleIconsConfig::GetIcon(std::int64_t iconId) const {
  // The first entry with the id wins. The pointer leads into ItemIconConfigs and is valid only
  // while that list is unchanged.
  for (const BundleIconConfig& entry : ItemIconConfigs) {
    if (entry.BundleIconId == iconId) return &entry.BundleImageSprite;
  }
  return nullptr;
}

}  // namespace Plumtide::Scenes::Clubhouse::UI::Shop
