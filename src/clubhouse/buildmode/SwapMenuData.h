#pragma once

// What the item swap menu shows: its entries, and the delivered items that it walks through.

#include <memory>
#include <optional>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"
#include "platform/reactive/ReactiveProperty.h"
#include "ui/bag/ClubItemEntity.h"
#include "ui/currency/ReactiveCostData.h"

namespace Plumtide::Services::Clubhouse::Catalog::Domain::Entity {
class CatalogItemEntity;
}

namespace Plumtide::Scenes::Clubhouse {

using Services::Clubhouse::Catalog::Domain::LiveAmount;

/// `ItemShowing` while newly delivered items are walked through, `ItemSpot` while the player chooses for a spot.
enum class SwapMenuState { ItemShowing = 0, ItemSpot = 1 };
DESCRIBE_ENUM(SwapMenuState, ItemShowing, ItemSpot)

/// Whether the player owns the instance that an entry stands for.
enum class SwapMenuItemState { Unlocked = 0, Locked = 1 };
DESCRIBE_ENUM(SwapMenuItemState, Unlocked, Locked)

/// Where a delivered item is shown: on the spot that it stands on, or flown into its section's box.
enum class ShowTargetType { ItemSpot = 0, Section = 1 };
DESCRIBE_ENUM(ShowTargetType, ItemSpot, Section)

/// One entry of the menu: an item that may stand on the spot.
class SwapMenuItemData {
 public:
  using SpriteGetter = Callback<void(std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData>,
                                     Callback<void(Platform::Sprite)>)>;

  /// Asks `getSprite` for the item's picture, which may come at once or later.
  SwapMenuItemData(std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemEntity> clubItemEntity,
                   std::shared_ptr<Services::Clubhouse::Catalog::Domain::Entity::CatalogItemEntity> catalogItemEntity,
                   int totalAvailableItems, std::optional<int> unlockLevel, const SpriteGetter& getSprite);
  virtual ~SwapMenuItemData() = default;
  SwapMenuItemData(const SwapMenuItemData&) = delete;
  SwapMenuItemData& operator=(const SwapMenuItemData&) = delete;

  /// The instance on the spot, an owned one not yet placed, or, when the player owns none, an unowned one of id 0.
  const std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemEntity> ClubItemEntity;
  const SwapMenuItemState State;
  /// Through which the item can be bought; null if none.
  const std::shared_ptr<Services::Clubhouse::Catalog::Domain::Entity::CatalogItemEntity> CatalogItemEntity;
  /// Empty until it has loaded.
  ReactiveProperty<Platform::Sprite> Sprite;
  /// The item's collection still waits for a higher level.
  const bool LimitedByLevel;
  /// That level; 0 when not limited.
  const int UnlockLevel;
  /// How many owned instances could stand on the spot.
  const int TotalAvailableItems;

 private:
  /// Lets the sprite's answer reach the entry only while the entry lives.
  Scope _lifetime;
};

/// An entry for a utility item, which turns supplies into a consumable.
class SwapMenuUtilityItemData final : public SwapMenuItemData {
 public:
  SwapMenuUtilityItemData(
      std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemEntity> clubItemEntity,
      std::shared_ptr<Services::Clubhouse::Catalog::Domain::Entity::CatalogItemEntity> catalogItemEntity,
      int totalAvailableItems, std::optional<int> unlockLevel, const SpriteGetter& getSprite, LiveAmount supplies);

  const std::shared_ptr<const Services::Clubhouse::Catalog::Domain::UtilityItemData> UtilityItemData;
  /// While the player has the supplies that one use takes.
  const ReactiveProperty<bool>& CanAffordUse() const { return _canAffordUse; }

 private:
  LiveAmount _supplies;
  ReactiveProperty<bool> _canAffordUse;
  Scope _following;
};

using SwapMenuEntry = std::shared_ptr<SwapMenuItemData>;

/// The entries of one spot's menu, in order. A null entry is the empty choice: nothing on the spot.
struct SwapMenuData {
  std::vector<SwapMenuEntry> PossibleItems;
};

/// One delivered item to show, and where.
struct ClubItemShowData {
  std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemEntity> NewItem;
  ShowTargetType ShowTarget = ShowTargetType::ItemSpot;
};

}  // namespace Plumtide::Scenes::Clubhouse
