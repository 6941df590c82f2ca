#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "clubhouse/buildmode/SwapMenuData.h"
#include "platform/core/Object.h"
#include "platform/tasks/Task.h"
#include "platform/tweens/Tween.h"

namespace Plumtide::Services::Clubhouse::Delivery::Domain {
struct DeliveryItemData;
}

namespace Plumtide::Scenes::Clubhouse {

class CustomizableSectionView;
class ItemSpotView;

/// The menu of build mode in which the player chooses what stands on a spot, as the HUD, the unboxing and the
/// tutorials reach it.
class IItemSwapMenuPresenter {
 public:
  using ItemLimitation =
      std::optional<std::vector<std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData>>>;

  virtual ~IItemSwapMenuPresenter() = default;

  /// After a purchase from the menu, once the menu has closed: whether the purchase went through.
  Event<bool> ItemBought;

  /// Commits the choice on the selected spot, if any, and leaves build mode. Nothing while the menu is closed.
  virtual Task<> CloseMenu() = 0;
  /// Commits the spot that was selected, then opens the menu on this one and moves the camera there. Gives the
  /// camera's move, or an empty tween when the spot could not be selected; build mode has then ended.
  /// A limitation keeps only the items that it holds (a null item in it keeps the empty choice).
  virtual Task<Tween> TrySelectItemSpot(Ref<ItemSpotView> spotView, Ref<CustomizableSectionView> sectionView,
                                        ItemLimitation limitation, SwapMenuState state) = 0;
  /// The section's first spot that can be selected.
  virtual void SelectFirstAvailableSpot(Ref<CustomizableSectionView> sectionView) = 0;
  /// A box's items have been revealed: build mode comes on with the show-items button, which walks through them.
  virtual void EnableShowItemsButton(
      std::vector<std::shared_ptr<Services::Clubhouse::Delivery::Domain::DeliveryItemData>> deliveredItems) = 0;
  /// The top bar shows what the chosen entry costs, or nothing.
  virtual void SetTopBarCurrencies() = 0;
};

}  // namespace Plumtide::Scenes::Clubhouse
