#pragma once

#include <optional>

#include "clubhouse/sections/domain/ItemSpotEntity.h"
#include "ui/bag/IInventoryService.h"
#include "ui/currency/CurrencyData.h"

namespace Plumtide::Services::Clubhouse {

/// The configuration of a room of the clubhouse, or of a district of the town.
struct PtdSectionData {
  bool IsTownSection() const { return Type >= 100 && Type <= 199; }

  std::shared_ptr<const CustomizationGroupDto> Dto;
  /// One of SectionTypes.
  int Type = 0;
  /// 0 for none.
  int LevelRequirement = 0;
  /// Absent for a section without a price.
  std::optional<std::vector<Catalog::Domain::CurrencyData>> Costs;
  bool IsLockObjects = false;
  /// By spot id.
  OrderedMap<std::int64_t, std::shared_ptr<const ItemSpotData>> AvailableSpotToItemSpots;
};

/// A section with its spots, and how far the player has come with it.
class PtdSectionEntity final : public Object {
 public:
  PtdSectionEntity(std::shared_ptr<const PtdSectionData> data, const ReactiveProperty<std::int16_t>& playerLevel,
                   IInventoryService& inventoryService);

  const std::shared_ptr<const PtdSectionData>& Data() const { return _data; }
  /// Whether it is built.
  const ReactiveProperty<bool>& IsUnlocked() const { return _isUnlocked; }
  const ReactiveProperty<bool>& HasLevelReached() const { return _hasLevelReached; }
  /// True for a section without a parent.
  const ReactiveProperty<bool>& IsParentUnlocked() const { return _isParentUnlocked; }
  /// Null until it is built. Requests and rewards name the section by this record's id.
  const std::shared_ptr<const CustomizationGroupPlayerDataDto>& PlayerDataDto() const { return _playerDataDto; }
  /// The price that it had when it was created; absent if it had none.
  const std::optional<Inventory::Costs>& CostData() const { return _costData; }

  std::vector<std::shared_ptr<ItemSpotEntity>> AllSpotEntities() const;
  // These give null if there is no such spot.
  std::shared_ptr<ItemSpotEntity> GetItemSpotEntity(std::int64_t itemSpotId) const;
  std::shared_ptr<ItemSpotEntity> GetItemSpotEntityWithItemInstance(std::int64_t itemInstanceId) const;

  /// Links the spots to the record, if there is one. A section that needs no level is unlocked either way.
  void SetIsUnlocked(bool isUnlocked, std::shared_ptr<const CustomizationGroupPlayerDataDto> playerDataDto);
  /// Makes it unbuilt, whatever level it needs, and drops the records of the section and its spots.
  void Lock();
  void SetParentSection(const PtdSectionEntity& sectionEntity);
  /// The spots that remain keep their items and records.
  void Update(std::shared_ptr<const PtdSectionData> sectionData);

 private:
  std::shared_ptr<const PtdSectionData> _data;
  ReactiveProperty<bool> _isUnlocked;
  ReactiveProperty<bool> _hasLevelReached;
  ReactiveProperty<bool> _isParentUnlocked{true};
  Scope _followingParent{this};
  std::shared_ptr<const CustomizationGroupPlayerDataDto> _playerDataDto;
  std::optional<Inventory::Costs> _costData;
  OrderedMap<std::int64_t, std::shared_ptr<ItemSpotEntity>> _spots;
};

/// By section type.
using SectionMap = OrderedMap<int, std::shared_ptr<PtdSectionEntity>>;

}  // namespace Plumtide::Services::Clubhouse
