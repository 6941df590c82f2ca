#pragma once

#include <memory>
#include <string>
#include <vector>

#include "clubhouse/customization/CustomizationDtos.h"
#include "ui/bag/ClubItemEntity.h"

namespace Plumtide::Services::Clubhouse {

using Catalog::Domain::ClubItemData;
using Catalog::Domain::ClubItemEntity;
using CV::Framework::Customization::CustomizationGroupDto;
using CV::Framework::Customization::CustomizationGroupPlayerDataDto;
using CV::Framework::Customization::CustomizationSlotDto;
using CV::Framework::Customization::CustomizationSlotPlayerDataDto;

/// The configuration of a place where one club item can stand.
struct ItemSpotData {
  /// Those that are not hidden.
  std::vector<std::shared_ptr<ClubItemData>> PlacableItems() const;
  bool IsUtilityItemSpot() const;

  /// The slot's key in its group. Everywhere else a spot goes by `SlotDto.SlotId`.
  std::int64_t SlotDtoId = 0;
  CustomizationSlotDto SlotDto;
  /// The asset that is shown while the spot is empty; may be empty.
  std::string DefaultItem;
  int SectionType = 0;
  std::vector<std::shared_ptr<ClubItemData>> AvailableSpotToItems;
};

/// A spot, and what stands on it.
class ItemSpotEntity {
 public:
  explicit ItemSpotEntity(std::shared_ptr<const Clubhouse::ItemSpotData> itemSpotData);

  int SpotId() const { return ItemSpotData->SlotDto.SlotId; }
  /// Never null: an empty spot shows a placeholder.
  const ReactiveProperty<std::shared_ptr<ClubItemEntity>>& ItemEntity() const { return _itemEntity; }
  bool HasItem() const { return _itemEntity.Value()->InstanceId > 0; }

  /// Null empties the spot. Another instance of the item that stands there changes nothing, and no item's state is
  /// touched.
  void SetNewItem(std::shared_ptr<ClubItemEntity> clubItemEntity);
  /// A new placeholder.
  std::shared_ptr<ClubItemEntity> GetDefaultItemData() const;

  bool operator==(const ItemSpotEntity& other) const {
    return ItemSpotData->SlotDtoId == other.ItemSpotData->SlotDtoId;
  }

  std::shared_ptr<const Clubhouse::ItemSpotData> ItemSpotData;
  /// What stood there before the last change.
  std::shared_ptr<ClubItemEntity> PreviousClubItemEntity;
  /// The player's record of the slot, if there is one.
  std::shared_ptr<const CustomizationSlotPlayerDataDto> PlayerDataDto;

 private:
  ReactiveProperty<std::shared_ptr<ClubItemEntity>> _itemEntity;
};

}  // namespace Plumtide::Services::Clubhouse
