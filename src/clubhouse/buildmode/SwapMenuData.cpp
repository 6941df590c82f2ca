/*
 * Builds the entries that the swap menu shows. Lock state, level limit and count are fixed at
 * construction; what arrives later is the picture and, for a utility item, whether its use can be
 * paid for, each through a callback tied to a scope that the entry owns.
 */
#include "clubhouse/buildmode/SwapMenuData.h"

#include "clubhouse/catalog/domain/CatalogEntities.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::LiveAmount;

namespace Plumtide::Scenes::Clubhouse {

// The entity must not be null. Its moved-in member is declared before State, so State can read it:
// id 0 gives Locked, id 1 Unlocked.
SwapMenuItemData::SwapMenuItemData(
    std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemEntity> clubItemEntity,
    std::shared_ptr<Services::Clubhouse::Catalog::Domain::Entity::CatalogItemEntity> catalogItemEntity,
    int totalAvailableItems, std::optional<int> unlockLevel, const SpriteGetter& getSprite)
    : ClubItemEntity(std::move(clubItemEntity)),
      State(ClubItemEntity->InstanceId < 1 ? SwapMenuItemState::Locked : SwapMenuItemState::Unlocked),
      CatalogItemEntity(std::move(catalogItemEntity)),
      LimitedByLevel(unlockLevel.has_value()),
      UnlockLevel(unlockLevel.value_or(0)),
      TotalAvailableItems(totalAvailableItems) {
  if (!getSprite) return;
  getSprite(ClubItemEntity->Data, {_lifetime, [this](Platform::Sprite sprite) {
                                     // An empty answer is ignored, so a picture already set stays.
                                     if (sprite) Sprite.SetAndForceNotify(std::move(sprite));
                                   }});
}

SwapMenuUtilityItemData::SwapMenuUtilityItemData(
    std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemEntity> clubItemEntity,
    std::shared_ptr<Services::Clubhouse::Catalog::Domain::Entity::CatalogItemEntity> catalogItemEntity,
    int totalAvailableItems, std::optional<int> unlockLevel, const SpriteGetter& getSprite, LiveAmount supplies)
    : SwapMenuItemData(std::move(clubItemEntity), std::move(catalogItemEntity), totalAvailableItems, unlockLevel,
                       getSprite),
      UtilityItemData(
          std::dynamic_pointer_cast<const Services::Clubhouse::Catalog::Domain::UtilityItemData>(ClubItemEntity->Data)),
      _supplies(std::move(supplies)) {
  // The cast gives null when the item's data is not a utility item's; then nothing is followed and
  // `_canAffordUse` keeps its initial value.
  if (!_supplies || !UtilityItemData) return;
  // The exact cost is enough: with a SupplyCost of 5, an amount of 5 gives true and 4 gives false.
  _supplies->Subscribe(_following,
                       [this](std::int64_t amount) { _canAffordUse = amount >= UtilityItemData->SupplyCost; });
}

}  // namespace Plumtide::Scenes::Clubhouse
