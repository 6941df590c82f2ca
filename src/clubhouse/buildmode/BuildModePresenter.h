#pragma once

#include <memory>

#include "clubhouse/buildmode/IItemSwapMenuPresenter.h"
#include "clubhouse/buildmode/ItemSwapMenuView.h"
#include "clubhouse/map/InputTapSystem.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/animation/Animator.h"
#include "platform/animation/TweenAnimation.h"
#include "platform/animation/WiredAnimator.h"
#include "platform/container/Inject.h"

namespace Plumtide::Services::Clubhouse {
class IClubHouseService;
}
namespace Plumtide::Services::Clubhouse::Delivery {
class IDeliveryItemsService;
}
namespace Plumtide::Scenes::Generic::UI::TopBar {
class TopBarComponentPresenter;
}

namespace Plumtide::Scenes::Clubhouse {

using UI::Components::Map::Domain::LongPressable;

class CameraController;
class ClubItemView;
class ClubhouseEmptySectionBox;
class ICharacterAnimationManager;
class IItemSwapMenuManager;
class IWorldMapPresenter;
class ItemSwapMenuPresenter;

/// The panel of build mode over the HUD: the item swap menu, and the ring that fills while a club item is held.
class BuildModeView final : public Engine::Core::PanelView<BuildModeModel> {
 public:
  Ref<ItemSwapMenuView> ItemSwapMenu() const { return _itemSwapMenu; }
  float BuildModeZoomSize() const { return *_buildModeZoomSize; }
  float DefaultZoomSize() const { return *_defaultZoomSize; }

 private:
  void OnModelApplied(const std::shared_ptr<BuildModeModel>& model) override;
  void OnDispose() override { _modelSubscriptions.Renew(); }
  void ShowLongPress(bool active);

  Wired<ItemSwapMenuView> _itemSwapMenu{this, "itemSwapMenu"};
  WiredAnimator _buildModeAnimator{this, "buildModeAnimator", {.Parameters = {"buildmode"}}};
  Wired<Node> _longPressIndicator{this, "longPressIndicator"};
  Wired<Image> _longPressIndicatorImage{this, "longPressIndicatorImage"};
  WiredList<TweenAnimation> _longPressIndicatorTweens{this, "longPressIndicatorTweens", {}};
  Wired<float> _buildModeZoomSize{this, "buildModeZoomSize", 4.5f};
  Wired<float> _defaultZoomSize{this, "defaultZoomSize", 5};
  Scope _modelSubscriptions{this};
};

/// Build mode: a long press on a club item enters it, taps on club items select their spots, and a camera that comes
/// to rest after a drag selects the spot nearest to it. The item swap menu that it holds does the rest.
class BuildModePresenter final : public Engine::Core::PanelPresenter<BuildModeView, BuildModeModel> {
 public:
  BuildModePresenter(Ref<BuildModeView> view, std::shared_ptr<BuildModeModel> model,
                     std::shared_ptr<Generic::UI::TopBar::TopBarComponentPresenter> topBar);

  /// Null until it has been injected.
  Ref<IItemSwapMenuPresenter> ItemSwapMenuPresenter() const;
  /// After a purchase from the menu: whether it went through.
  Event<bool> ItemBought;

  /// A tap on the box of an unlocked section's unplaced items.
  void OnEmptyClubhouseBoxesClicked(const ClubhouseEmptySectionBox& sectionBox);

 private:
  using Views = UI::Components::Map::Domain::Hits<ClubItemView>;

  void OnInjected() override { Initialize(); }
  void Initialize();
  void OnDispose() override;
  void UnsubscribeAccessingBuildMode();

  bool CanEnter() const;
  void OnLongPressFingerDown(const Views& views, const Finger& finger);
  void OnLongPressStarted(const Views& views, const Finger& finger);
  void OnLongPressUpdate(const Views& views, const Finger& finger);
  void OnLongPressCanceled(const Views& views, const Finger& finger);
  void OnLongPressed(const Views& views, const Finger& finger);
  void OnTapped(const Views& views);
  void ItemSwapMenuPresenterOnItemBought(bool success) { ItemBought.Raise(success); }

  Ref<ItemSpotView> GetHighestPriorityItemSpot(const Views& views) const;
  Task<> TrySelectHighestPriorityItem(Views views);
  void OnCameraStoppedMoving();
  void OnBuildModeActiveChanged(bool active);
  Ref<CameraController> Camera() const;

  Inject<Container> _container;
  /// Absent in a scene without the clubhouse's world.
  InjectOptional<IWorldMapPresenter> _worldMapPresenter;
  Inject<Services::Clubhouse::IClubHouseService> _clubHouseService;
  Inject<Services::Clubhouse::Delivery::IDeliveryItemsService> _deliveryItemsService;
  Inject<ISignalSender> _signalSender;
  Inject<IItemSwapMenuManager> _itemSwapMenuManager;
  InjectOptional<ICharacterAnimationManager> _characterAnimationManager;

  std::shared_ptr<Generic::UI::TopBar::TopBarComponentPresenter> _topBar;
  std::shared_ptr<Clubhouse::ItemSwapMenuPresenter> _itemSwapMenuPresenter;
  std::shared_ptr<UI::Components::Map::IInputSystem> _inputSystem;
  LongPressable<ClubItemView>::Handler _longPressed;
  LongPressable<ClubItemView>::Handler _fingerDown;
  LongPressable<ClubItemView>::Handler _pressStarted;
  LongPressable<ClubItemView>::Handler _pressUpdate;
  LongPressable<ClubItemView>::Handler _pressCanceled;
  Callback<void(Views)> _tapped;
  Scope _presenters{this};
  Scope _serviceSubscriptions{this};
  Scope _modelSubscriptions{this};
};

}  // namespace Plumtide::Scenes::Clubhouse
