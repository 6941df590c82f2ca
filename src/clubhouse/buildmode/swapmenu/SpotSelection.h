#pragma once

#include <memory>
#include <vector>

#include "clubhouse/buildmode/IItemSwapMenuPresenter.h"
#include "clubhouse/buildmode/ItemSwapMenuView.h"
#include "platform/container/Inject.h"
#include "platform/tasks/Task.h"
#include "platform/tweens/Tween.h"

namespace Plumtide::Services::Inventory {
class IInventoryService;
}

namespace Plumtide::Scenes::Clubhouse {

class IItemSwapMenuManager;
class IWorldMapPresenter;
class SpotCommit;
class SwapMenuChoice;

/// The spot that the menu is on: selecting one once the one before is committed, the entries that may stand there,
/// the camera's move onto it, and the arrows that step to the next selectable spot.
class SpotSelection final : public Object, public IDisposable {
 public:
  using ItemLimitation = IItemSwapMenuPresenter::ItemLimitation;

  static constexpr Seconds CameraMoveTime = 800ms;

  SpotSelection(std::shared_ptr<ItemSwapMenuModel> model, SpotCommit& commit, SwapMenuChoice& choice)
      : _model(std::move(model)), _commit(&commit), _choice(&choice) {}

  void FollowView(ItemSwapMenuView& view);
  void Dispose() override { EndLifetime(); }

  /// Gives the camera's move, or an empty tween when the spot could not be selected; build mode has then ended.
  Task<Tween> TrySelectItemSpot(Ref<ItemSpotView> spotView, Ref<CustomizableSectionView> sectionView,
                                ItemLimitation limitation, SwapMenuState state);
  void SelectFirstAvailableSpot(Ref<CustomizableSectionView> sectionView);

 private:
  void ViewOnLeftArrowClicked() { StepToNextSpot(false); }
  void ViewOnRightArrowClicked() { StepToNextSpot(true); }
  void StepToNextSpot(bool forward);
  Tween MoveCameraToSpot(const ItemSpotView& spotView);
  std::vector<std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData>> CandidatesFor(
      const ItemSpotView& spotView, const ItemLimitation& limitation) const;
  /// Fills the menu for the spot that has just been selected, with the entry of what stands there chosen.
  void FillMenu(const ItemSpotView& spotView,
                const std::vector<std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData>>& candidates);

  Inject<Services::Inventory::IInventoryService> _inventoryService;
  Inject<IItemSwapMenuManager> _itemSwapMenuManager;
  Inject<IWorldMapPresenter> _worldMapPresenter;

  std::shared_ptr<ItemSwapMenuModel> _model;
  SpotCommit* _commit;
  SwapMenuChoice* _choice;
  Scope _viewSubscriptions{this};
};

}  // namespace Plumtide::Scenes::Clubhouse
