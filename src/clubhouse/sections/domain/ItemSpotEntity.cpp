/*
 * Keeps what stands on a spot and what may stand there. The configuration names the allowed items
 * and the asset for an empty spot; the entity swaps items in a reactive property, with a
 * placeholder in place of null.
 */
#include "clubhouse/sections/domain/ItemSpotEntity.h"

#include "ui/bag/InventoryDtos.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::ClubItemData;
using Plumtide::Services::Clubhouse::Catalog::Domain::ClubItemEntity;
using Plumtide::Services::Clubhouse::Catalog::Domain::ClubItemState;
using Plumtide::Services::Clubhouse::Catalog::Domain::UtilityItemData;

namespace Plumtide::Services::Clubhouse {

std::vector<std::shared_ptr<ClubItemData>> ItemSpotData::PlacableItems() const {
  constexpr int hidden =
      static_cast<int>(CV::Framework::Customization::InventoryPart::DataPart::GameItemDto::StatusType::Hidden);
  // Works on a copy, so the hidden items stay in the configuration.
  auto items = AvailableSpotToItems;
  std::erase_if(items, [](const auto& item) { return item->Status == hidden; });
  return items;
}

bool ItemSpotData::IsUtilityItemSpot() const {
  return std::ranges::any_of(AvailableSpotToItems,
                             [](const auto& item) { return dynamic_cast<UtilityItemData*>(item.get()) != nullptr; });
}

// ItemSpotData is declared before _itemEntity and is therefore already set when GetDefaultItemData
// reads it.
ItemSpotEntity::ItemSpotEntity(std::shared_ptr<const Clubhouse::ItemSpotData> itemSpotData)
    : ItemSpotData(std::move(itemSpotData)), _itemEntity(GetDefaultItemData()) {}

void ItemSpotEntity::SetNewItem(std::shared_ptr<ClubItemEntity> clubItemEntity) {
  // Compares the item data and not the instance: if instance 7 of a chair stands here and instance
  // 9 of the same chair comes, the spot keeps 7.
  const bool isShownAlready = clubItemEntity ? *clubItemEntity->Data == *_itemEntity.Value()->Data : !HasItem();
  if (isShownAlready) return;
  // Stored before the property changes, so that whoever reacts to the change finds the old item
  // here.
  PreviousClubItemEntity = *_itemEntity;
  _itemEntity = clubItemEntity ? std::move(clubItemEntity) : GetDefaultItemData();
}

std::shared_ptr<ClubItemEntity> ItemSpotEntity::GetDefaultItemData() const {
  auto data = std::make_shared<ClubItemData>();
  data->Id = ClubItemEntity::PlaceholderId;
  data->AssetName = ItemSpotData->DefaultItem;
  data->SectionType = ItemSpotData->SectionType;
  return std::make_shared<ClubItemEntity>(std::move(data), ClubItemEntity::PlaceholderId, ClubItemState::None);
}

}  // namespace Plumtide::Services::Clubhouse
