/*
 * Tracks one section's progress: whether it is built, whether the level is reached and whether its
 * parent is built, each as a reactive property. The constructor takes in the configuration and
 * follows the player's level; records come later through SetIsUnlocked. Update can exchange the
 * configuration at any time without losing what stands on the spots that remain.
 */
#include "clubhouse/sections/domain/PtdSectionEntity.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::LiveAmount;
using Plumtide::Services::Clubhouse::Catalog::Domain::ReactiveCostData;

namespace Plumtide::Services::Clubhouse {
namespace {

std::shared_ptr<CustomizationSlotPlayerDataDto> RecordOf(const ItemSpotEntity& spot,
                                                         const CustomizationGroupPlayerDataDto& group) {
  for (const auto& [key, slot] : group.CustomizationSlots) {
    // The player's slot record refers to the slot's key in its group, not to the spot id by which
    // _spots is keyed.
    if (slot->SlotId == spot.ItemSpotData->SlotDtoId) return slot;
  }
  return nullptr;
}

}  // namespace

PtdSectionEntity::PtdSectionEntity(std::shared_ptr<const PtdSectionData> data,
                                   const ReactiveProperty<std::int16_t>& playerLevel,
                                   IInventoryService& inventoryService) {
  // Comes first because the level callback and the costs below read _data.
  Update(std::move(data));
  // With a requirement of 12, level 11 gives false and level 12 gives true.
  playerLevel.Subscribe(
      this, [this](int level) { _hasLevelReached = _data->LevelRequirement == 0 || level >= _data->LevelRequirement; });
  // Without a price _costData stays absent, which differs from a price with no lines, where it is
  // present but empty.
  if (!_data->Costs) return;
  _costData.emplace();
  for (const auto& [currency, amount] : *_data->Costs) {
    LiveAmount held = inventoryService.GetCurrencyProperty(currency);
    // Of a currency that this client does not know, the player has none.
    if (!held) held = std::make_shared<ReactiveProperty<std::int64_t>>();
    _costData->push_back(Make<ReactiveCostData>(currency, std::move(held), amount));
  }
}

std::vector<std::shared_ptr<ItemSpotEntity>> PtdSectionEntity::AllSpotEntities() const {
  std::vector<std::shared_ptr<ItemSpotEntity>> spots;
  for (const auto& [id, spot] : _spots) spots.push_back(spot);
  return spots;
}

std::shared_ptr<ItemSpotEntity> PtdSectionEntity::GetItemSpotEntity(std::int64_t itemSpotId) const {
  const auto* spot = Find(_spots, itemSpotId);
  return spot != nullptr ? *spot : nullptr;
}

std::shared_ptr<ItemSpotEntity> PtdSectionEntity::GetItemSpotEntityWithItemInstance(std::int64_t itemInstanceId) const {
  for (const auto& [id, spot] : _spots) {
    // An empty spot is compared too, by its placeholder's instance id, so callers should ask for
    // the id of a real item.
    if (spot->ItemEntity().Value()->InstanceId == itemInstanceId) return spot;
  }
  return nullptr;
}

void PtdSectionEntity::SetIsUnlocked(bool isUnlocked,
                                     std::shared_ptr<const CustomizationGroupPlayerDataDto> playerDataDto) {
  _playerDataDto = std::move(playerDataDto);
  // Without a record the spots keep the links they have; Lock is what clears them.
  if (_playerDataDto) {
    for (const auto& [id, spot] : _spots) spot->PlayerDataDto = RecordOf(*spot, *_playerDataDto);
  }
  _isUnlocked = isUnlocked || _data->LevelRequirement == 0;
}

void PtdSectionEntity::Lock() {
  _playerDataDto = nullptr;
  for (const auto& [id, spot] : _spots) spot->PlayerDataDto = nullptr;
  // Set directly, because SetIsUnlocked would leave a section without a level requirement
  // unlocked.
  _isUnlocked = false;
}

void PtdSectionEntity::SetParentSection(const PtdSectionEntity& sectionEntity) {
  // The parent is set again on each build of the configs; renewing the scope first keeps callbacks
  // from piling up.
  _followingParent.Renew();
  sectionEntity.IsUnlocked().Subscribe(_followingParent, [this](bool unlocked) { _isParentUnlocked = unlocked; });
}

void PtdSectionEntity::Update(std::shared_ptr<const PtdSectionData> sectionData) {
  _data = std::move(sectionData);
  // If the spots are 1, 2 and 3 and the new configuration has 2, 3 and 4, this drops 1, and the
  // loop below keeps 2 and 3 and creates 4 with a placeholder.
  for (auto spot = _spots.begin(); spot != _spots.end();) {
    spot = _data->AvailableSpotToItemSpots.contains(spot->first) ? std::next(spot) : _spots.erase(spot);
  }
  for (const auto& [id, spotData] : _data->AvailableSpotToItemSpots) {
    // A new id gets a null entry here, which the next line fills.
    std::shared_ptr<ItemSpotEntity>& spot = _spots[id];
    if (!spot) spot = std::make_shared<ItemSpotEntity>(spotData);
    spot->ItemSpotData = spotData;
  }
}

}  // namespace Plumtide::Services::Clubhouse
