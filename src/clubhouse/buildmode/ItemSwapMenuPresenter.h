#pragma once

#include <memory>
#include <string>
#include <vector>

#include "clubhouse/buildmode/IItemSwapMenuPresenter.h"
#include "clubhouse/buildmode/ItemSwapMenuView.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Inject.h"
#include "ui/bag/IInventoryService.h"

namespace CV::Framework::ToastNotifications::Managers {
class IToastManager;
}
namespace Plumtide::Services::Clubhouse {
class IClubHouseService;
}
namespace Plumtide::Services::Clubhouse::Catalog {
class ICatalogService;
}  // namespace Plumtide::Services::Clubhouse::Catalog
namespace Plumtide::Services::Clubhouse::Catalog::Proxy {
class ICatalogProxy;
}
namespace Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter {
class TargetedParticleEmitter;
}  // namespace Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter
namespace Plumtide::Scenes::Generic::Factories {
class IClubItemFactory;
class IGenericUiFactory;
}  // namespace Plumtide::Scenes::Generic::Factories
namespace Plumtide::Scenes::Generic::UI::TopBar {
class TopBarComponentPresenter;
}  // namespace Plumtide::Scenes::Generic::UI::TopBar

namespace Plumtide::Scenes::Clubhouse {

class IClubhouseHudPresenter;
class IItemSwapMenuManager;
class IWorldMapPresenter;

/// Selects a spot (committing the one before), moves the camera onto it, fills the menu with what may stand there,
/// previews the chosen entry on the spot at once, shadows owned items over empty spots, steps between spots, buys
/// from the menu, and commits the last owned choice when the spot is left. In its other state it walks through the
/// items of a delivery.
///
/// Nothing reaches the server until a spot is left, and then one swap or one removal.
class ItemSwapMenuPresenter final : public Engine::Core::PanelPresenter<ItemSwapMenuView, ItemSwapMenuModel>,
                                    public IItemSwapMenuPresenter {
 public:
  DESCRIBE_BASES(ItemSwapMenuPresenter, IItemSwapMenuPresenter)

  static constexpr Seconds CameraMoveTime = 800ms;
  static constexpr std::string_view LocalizationKeyDelivery = "lbl_delivery";
  static constexpr Seconds FadeInTime = 1s;

  ItemSwapMenuPresenter(Ref<ItemSwapMenuView> view, std::shared_ptr<ItemSwapMenuModel> model,
                        std::shared_ptr<Generic::UI::TopBar::TopBarComponentPresenter> topBar);

  Task<> CloseMenu() override;
  Task<Tween> TrySelectItemSpot(Ref<ItemSpotView> spotView, Ref<CustomizableSectionView> sectionView,
                                ItemLimitation limitation, SwapMenuState state) override;
  void SelectFirstAvailableSpot(Ref<CustomizableSectionView> sectionView) override;
  void EnableShowItemsButton(
      std::vector<std::shared_ptr<Services::Clubhouse::Delivery::Domain::DeliveryItemData>> deliveredItems) override;
  void SetTopBarCurrencies() override;

 private:
  void OnApplyView(ItemSwapMenuView& view) override;
  void OnDispose() override;

  void ViewOnMenuItemClicked(int index);
  void OnItemBuyClicked(const SwapMenuEntry& entry);
  Task<> OnItemBought(bool success, std::string errorMessage);
  void ViewOnLeftArrowClicked() { StepToNextSpot(false); }
  void ViewOnRightArrowClicked() { StepToNextSpot(true); }
  void StepToNextSpot(bool forward);
  Task<> ViewOnDoneClicked();
  Task<> ViewOnDenyClicked();

  Task<bool> DeselectCurrentItemSpot();
  Tween MoveCameraToSpot(const ItemSpotView& spotView);
  std::vector<std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemData>> CandidatesFor(
      const ItemSpotView& spotView, const ItemLimitation& limitation) const;
  void SetCurrentSelectedItem(int index, bool forceNotify);
  /// Puts the entity on the spot, white, or as the locked silhouette.
  void PreviewOnSpot(const Ref<ItemSpotView>& spotView,
                     std::shared_ptr<Services::Clubhouse::Catalog::Domain::ClubItemEntity> entity,
                     bool isLimitedByLevel);
  bool PlaceShadowIfNecessary(const Ref<ItemSpotView>& spotView, bool considerChangedItems);
  void OnSelectedSectionViewChanged(const Ref<CustomizableSectionView>& sectionView);
  void OnSelectedItemSpotChanged(const Ref<ItemSpotView>& spotView);

  // The walk through a delivery's items.
  void ViewOnShowItemsClicked();
  void StartShowingNewItems();
  Task<> ShowMenuForCurrentShowData();
  Task<> ShowOnSpot(ClubItemShowData showData);
  void ShowInSection(const ClubItemShowData& showData);
  Task<> FlyIntoBox(std::shared_ptr<SwapMenuData> menu, Ref<CustomizableSectionView> sectionView);
  Task<> OnShowingDoneClicked();
  /// Hands the clubhouse back, as the last done does, also when the walk has ended early.
  void FinishShowingNewItems();

  Inject<Services::Clubhouse::Catalog::Proxy::ICatalogProxy> _catalogProxy;
  Inject<Services::Clubhouse::Catalog::ICatalogService> _catalogService;
  Inject<IClubhouseHudPresenter> _clubhouseHudPresenter;
  Inject<Services::Clubhouse::IClubHouseService> _clubHouseService;
  Inject<Generic::Factories::IClubItemFactory> _clubItemFactory;
  Inject<Generic::Factories::IGenericUiFactory> _genericUiFactory;
  Inject<IInventoryService> _inventoryService;
  Inject<ISignalSender> _signalSender;
  Inject<IItemSwapMenuManager> _itemSwapMenuManager;
  Inject<CV::Framework::ToastNotifications::Managers::IToastManager> _toastManager;
  Inject<IWorldMapPresenter> _worldMapPresenter;

  std::shared_ptr<Generic::UI::TopBar::TopBarComponentPresenter> _topBar;
  Ref<Generic::UI::ParticleControllers::TargetedParticleEmitter::TargetedParticleEmitter> _runningEmitter;
  bool _isDeselecting = false;
  Ref<ItemSpotView> _previousSpot;
  Ref<CustomizableSectionView> _previousSection;
  Scope _viewSubscriptions{this};
};

}  // namespace Plumtide::Scenes::Clubhouse
