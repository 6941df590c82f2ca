#pragma once

// The text keys of the shop's nodes, and how their countdowns read.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "platform/core/Time.h"
#include "platform/reflection/Describe.h"

namespace Plumtide::Scenes::Clubhouse::UI::Shop {

namespace Helper::PTDShopHelper {
inline constexpr const char* ShopBundleCategoryTemplate = "shop_category_title_{0}";
inline constexpr const char* ShopBundleTitleTemplate = "shop_bundle_title_{0}";
inline constexpr const char* ShopBundleTagTemplate = "shop_bundle_tag_{0}";
inline constexpr int ShopBundlePadLength = 5;

/// The template with the number padded by zeros to five digits: shop_bundle_title_00042. Longer ones stay whole.
std::string GetPaddedName(std::string_view textTemplate, std::string_view number);
std::string GetPaddedName(std::string_view textTemplate, std::int64_t number);
}  // namespace Helper::PTDShopHelper

/// The pattern for a countdown with this much left: days, hours, minutes or seconds first.
std::string GetTimerFormat(Seconds timeLeft);

/// The picture of each bundle icon.
struct PTDShopBundleIconsConfig {
  static constexpr const char* AssetAddress = "Configs/CV Shop/PTDShopBundleIconsConfig.asset";

  struct BundleIconConfig {
    std::int64_t BundleIconId = 0;
    Engine::AssetReferenceSprite BundleImageSprite;
    DESCRIBE(BundleIconConfig, (), (BundleIconId, BundleImageSprite))
  };

  /// Null if the icon has no picture.
  const Engine::AssetReferenceSprite* GetIcon(std::int64_t iconId) const;

  std::vector<BundleIconConfig> ItemIconConfigs;
  DESCRIBE(PTDShopBundleIconsConfig, (), (ItemIconConfigs))
};

}  // namespace Plumtide::Scenes::Clubhouse::UI::Shop
