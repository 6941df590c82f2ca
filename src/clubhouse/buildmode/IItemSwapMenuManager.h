#pragma once

#include <memory>
#include <vector>

#include "clubhouse/buildmode/SwapMenuData.h"
#include "platform/core/Object.h"

namespace Plumtide::Services::Clubhouse::Delivery::Domain {
struct DeliveryItemData;
}

namespace Plumtide::Scenes::Clubhouse {

class ClubItemView;
class CustomizableSectionView;
class ItemSpotView;

/// The rules of the item swap menu that do not depend on what the screen shows: which entries a spot offers and
/// which comes first, where delivered items are shown, how an item is put on a spot, and which spot comes next.
class IItemSwapMenuManager {
 public:
  virtual ~IItemSwapMenuManager() = default;

  /// An entry for each club item in order, a null one for each null item (the empty choice). `selectedIndex` is the
  /// entry of the selected instance, or of the empty choice when that instance is a placeholder; else 0.
  virtual std::shared_ptr<SwapMenuData> GetSwapMenuData(
      const std::vector<std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData>>& clubItems,
      const std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemEntity>& selectedEntity,
      int& selectedIndex) const = 0;
  /// One for each delivered instance that the player owns, in order.
  virtual std::vector<ClubItemShowData> GetShowDataFromDeliveryData(
      const std::vector<std::shared_ptr<Services::Clubhouse::Delivery::Domain::DeliveryItemData>>& deliveredItems)
      const = 0;
  /// Puts the item's view on the spot, and hands it over once it stands there. A later call for the spot wins.
  virtual void CreateClubItem(Ref<ItemSpotView> spotView,
                              std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemEntity> entity,
                              Callback<void(Ref<ClubItemView>)> callback = {}) = 0;
  /// The next spot that can be selected, section by section, wrapping round; the spot itself when it is the only
  /// one. Null for both when no unlocked section has one.
  virtual Ref<ItemSpotView> FindNextSelectableSpot(Ref<ItemSpotView> currentSpot,
                                                   Ref<CustomizableSectionView> currentSection, bool searchForward,
                                                   Ref<CustomizableSectionView>& foundSection) const = 0;
  virtual bool CanSelectSpot(const Ref<ItemSpotView>& spotView) const = 0;
};

}  // namespace Plumtide::Scenes::Clubhouse
