/*
 * Merges bundle items into one content list, and turns a single item into a line of text. The
 * merge compares type and id, while the text takes its name from the inventory service, which is
 * resolved anew on each call.
 */
#include "ui/bag/ShopExtensions.h"

#include <algorithm>

#include "framework/core/CurrentContainer.h"
#include "ui/bag/IInventoryService.h"

namespace Plumtide::PlatformClient::Extensions::ShopExtensions {
namespace {

using CV::Framework::Inventory::MerchandiseType;

std::string NameOf(const BundleContentItem& item, const IInventoryService& inventory) {
  if (item.Type == MerchandiseType::CollectableComponent || item.Type == MerchandiseType::PlayMoney) {
    return EnumName(inventory.GetCurrencyType(item.ExternalItemId));
  }
  // Only a game item is looked up by its id. One that the inventory does not find is named by its
  // type, as are the types not handled here.
  const auto clubItem = item.Type == MerchandiseType::GameItem ? inventory.GetItemById(item.ExternalItemId) : nullptr;
  return clubItem ? clubItem->AssetName : EnumName(item.Type);
}

}  // namespace

void AddTo(BundleContent& content, const BundleContentItem& item) {
  const auto entry = std::ranges::find_if(content.Items, [&](const BundleContentItem& other) {
    return other.Type == item.Type && other.ExternalItemId == item.ExternalItemId;
  });
  if (entry == content.Items.end()) return content.Items.push_back(item);
  // Amounts of 5 and 3 under the same type and id end up as one entry of 8.
  entry->Amount += item.Amount;
}

std::string GetRewardedItemInfo(const BundleContentItem& item) {
  return fmt::format("{0}, {1}", NameOf(item, *CurrentContainer::DiContainer->Resolve<IInventoryService>()),
                     item.Amount);
}

}  // namespace Plumtide::PlatformClient::Extensions::ShopExtensions
