#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "clubhouse/buildmode/ItemSwapMenuView.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Inject.h"
#include "platform/tasks/Task.h"
#include "platform/tweens/Tween.h"

namespace Plumtide::Services::Clubhouse {
class IClubHouseService;
}
namespace Plumtide::Services::Clubhouse::Delivery::Domain {
struct DeliveryItemData;
}

namespace Plumtide::Scenes::Clubhouse {

class IClubhouseHudPresenter;
class IItemSwapMenuManager;
class IWorldMapPresenter;
class SectionFlyIn;
class SpotCommit;
class SpotSelection;

/// The menu's other state: the walk through the items of a delivery, one done at a time. An item on a spot fades in
/// there, and the menu offers it against what stood there before; any other flies into its section's box. The last
/// done hands the clubhouse back.
class DeliveredItemsWalk final : public Object, public IDisposable {
 public:
  static constexpr std::string_view LocalizationKeyDelivery = "lbl_delivery";
  static constexpr Seconds FadeInTime = 1s;

  DeliveredItemsWalk(std::shared_ptr<ItemSwapMenuModel> model, Ref<ItemSwapMenuView> view, SpotSelection& selection,
                     SpotCommit& commit, SectionFlyIn& flyIn)
      : _model(std::move(model)), _view(std::move(view)), _selection(&selection), _commit(&commit), _flyIn(&flyIn) {}

  void FollowView(ItemSwapMenuView& view);
  void Dispose() override { EndLifetime(); }

  /// A box's items have been revealed: build mode comes on with the show-items button, which walks through them.
  void EnableShowItemsButton(
      std::vector<std::shared_ptr<Services::Clubhouse::Delivery::Domain::DeliveryItemData>> deliveredItems);
  /// Done on a delivered item: on to the next, or the end of the walk.
  Task<> OnShowingDoneClicked();

 private:
  void ViewOnShowItemsClicked();
  void StartShowingNewItems();
  Task<> ShowMenuForCurrentShowData();
  Task<> ShowOnSpot(ClubItemShowData showData);
  /// Fades the item in on its spot once the camera is there.
  void FadeInOnSpot(Tween move, Ref<ItemSpotView> spot);
  /// Hands the clubhouse back, as the last done does, also when the walk has ended early.
  void FinishShowingNewItems();

  Inject<IClubhouseHudPresenter> _clubhouseHudPresenter;
  Inject<Services::Clubhouse::IClubHouseService> _clubHouseService;
  Inject<IItemSwapMenuManager> _itemSwapMenuManager;
  Inject<ISignalSender> _signalSender;
  Inject<IWorldMapPresenter> _worldMapPresenter;

  std::shared_ptr<ItemSwapMenuModel> _model;
  Ref<ItemSwapMenuView> _view;
  SpotSelection* _selection;
  SpotCommit* _commit;
  SectionFlyIn* _flyIn;
  Scope _viewSubscriptions{this};
};

}  // namespace Plumtide::Scenes::Clubhouse
