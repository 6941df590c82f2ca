#pragma once

// What the shop's bundles hold, for the windows that show what the player has received.

#include <optional>
#include <ranges>
#include <string>

#include "framework/rewardwindow/BundleContent.h"

namespace Plumtide::PlatformClient::Extensions::ShopExtensions {

using CV::Framework::Inventory::BundleContent;
using CV::Framework::Inventory::BundleContentItem;

/// Adds the item's amount to the entry of the same type and id, which is appended if there is none yet.
void AddTo(BundleContent& content, const BundleContentItem& item);

/// The items of all the bundles, summed up in the order in which they first occur.
template <std::ranges::input_range Bundles>
BundleContent GetBundleContent(const Bundles& bundles) {
  BundleContent content;
  for (const auto& bundle : bundles) {
    for (const auto& item : bundle->Items()) AddTo(content, *item);
  }
  return content;
}

template <class Bundles>
std::optional<BundleContent> GetBundleContent(const std::optional<Bundles>& bundles) {
  return bundles ? std::optional(GetBundleContent(*bundles)) : std::nullopt;
}

/// For the log: "Coins, 100". It asks the active scene's inventory.
std::string GetRewardedItemInfo(const BundleContentItem& item);

}  // namespace Plumtide::PlatformClient::Extensions::ShopExtensions
