/*
 * Declares the implementation of the swap menu's rules, which answers each call from injected
 * services and from what the spots and sections themselves hold. Entry building and view placement
 * are split into private helpers behind the public calls.
 */
#pragma once

#include "clubhouse/buildmode/IItemSwapMenuManager.h"
#include "platform/container/Inject.h"
#include "platform/tasks/Task.h"
#include "ui/bag/IInventoryService.h"

namespace Plumtide::Services::Clubhouse::Catalog {
class ICatalogServiceModel;
}
namespace Plumtide::Scenes::Generic::Factories {
class IClubItemFactory;
}
namespace Plumtide::Scenes::Clubhouse::Factory {
class IClubhouseFactory;
}

namespace Plumtide::Scenes::Clubhouse {

class IWorldMapPresenter;

/// The item swap menu's rules. It keeps no state of its own.
class ItemSwapMenuManager final : public Object, public IItemSwapMenuManager {
 public:
  DESCRIBE_BASES(ItemSwapMenuManager, IItemSwapMenuManager)

  std::shared_ptr<SwapMenuData> GetSwapMenuData(
      const std::vector<std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData>>& clubItems,
      const std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemEntity>& selectedEntity,
      int& selectedIndex) const override;
  std::vector<ClubItemShowData> GetShowDataFromDeliveryData(
      const std::vector<std::shared_ptr<Services::Clubhouse::Delivery::Domain::DeliveryItemData>>& deliveredItems)
      const override;
  // A default argument is chosen by the static type used in the call, so this one has to stay
  // equal to the interface's.
  void CreateClubItem(Ref<ItemSpotView> spotView,
                      std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemEntity> entity,
                      Callback<void(Ref<ClubItemView>)> callback = {}) override;
  Ref<ItemSpotView> FindNextSelectableSpot(Ref<ItemSpotView> currentSpot, Ref<CustomizableSectionView> currentSection,
                                           bool searchForward,
                                           Ref<CustomizableSectionView>& foundSection) const override;
  bool CanSelectSpot(const Ref<ItemSpotView>& spotView) const override;

 private:
  // Builds the entry for one item that is not null. `isSelected` reports whether the selected
  // instance is one of this item's.
  SwapMenuEntry CreateEntry(const std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData>& data,
                            const std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemEntity>& selectedEntity,
                            bool& isSelected) const;
  // The work behind CreateClubItem, which starts it and does not wait. It may finish after that
  // call has returned, so the callback is the way to learn that the view is in place.
  Task<> PutOnSpot(Ref<ItemSpotView> spotView,
                   std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemEntity> entity,
                   Callback<void(Ref<ClubItemView>)> callback);

  Inject<Services::Clubhouse::Catalog::ICatalogServiceModel> _catalogServiceModel;
  // Creates the item views and takes back those that a spot gives up.
  Inject<Factory::IClubhouseFactory> _clubhouseFactory;
  Inject<Generic::Factories::IClubItemFactory> _clubItemFactory;
  Inject<IInventoryService> _inventoryService;
  // Source of the sections, in the order in which the search for the next spot walks them.
  Inject<IWorldMapPresenter> _worldMapPresenter;
};

}  // namespace Plumtide::Scenes::Clubhouse
