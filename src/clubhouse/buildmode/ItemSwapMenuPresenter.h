#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "clubhouse/buildmode/IItemSwapMenuPresenter.h"
#include "clubhouse/buildmode/ItemSwapMenuView.h"
#include "clubhouse/buildmode/swapmenu/DeliveredItemsWalk.h"
#include "clubhouse/buildmode/swapmenu/SectionFlyIn.h"
#include "clubhouse/buildmode/swapmenu/SelectionMarks.h"
#include "clubhouse/buildmode/swapmenu/SpotCommit.h"
#include "clubhouse/buildmode/swapmenu/SpotPreviews.h"
#include "clubhouse/buildmode/swapmenu/SpotSelection.h"
#include "clubhouse/buildmode/swapmenu/SwapMenuChoice.h"
#include "clubhouse/buildmode/swapmenu/SwapMenuPurchase.h"
#include "platform/container/Inject.h"

namespace Plumtide::Scenes::Generic::UI::TopBar {
class TopBarComponentPresenter;
}  // namespace Plumtide::Scenes::Generic::UI::TopBar

namespace Plumtide::Scenes::Clubhouse {

/// Selects a spot (committing the one before), moves the camera onto it, fills the menu with what may stand there,
/// previews the chosen entry on the spot at once, shadows owned items over empty spots, steps between spots, buys
/// from the menu, and commits the last owned choice when the spot is left. In its other state it walks through the
/// items of a delivery.
///
/// Nothing reaches the server until a spot is left, and then one swap or one removal. The work lies in the parts in
/// swapmenu/, which the menu makes with its view and which end with it.
class ItemSwapMenuPresenter final : public Engine::Core::PanelPresenter<ItemSwapMenuView, ItemSwapMenuModel>,
                                    public IItemSwapMenuPresenter {
 public:
  DESCRIBE_BASES(ItemSwapMenuPresenter, IItemSwapMenuPresenter)

  static constexpr Seconds CameraMoveTime = SpotSelection::CameraMoveTime;
  static constexpr std::string_view LocalizationKeyDelivery = DeliveredItemsWalk::LocalizationKeyDelivery;
  static constexpr Seconds FadeInTime = DeliveredItemsWalk::FadeInTime;

  ItemSwapMenuPresenter(Ref<ItemSwapMenuView> view, std::shared_ptr<ItemSwapMenuModel> model,
                        std::shared_ptr<Generic::UI::TopBar::TopBarComponentPresenter> topBar);

  Task<> CloseMenu() override { return _commit->CloseMenu(); }
  Task<Tween> TrySelectItemSpot(Ref<ItemSpotView> spotView, Ref<CustomizableSectionView> sectionView,
                                ItemLimitation limitation, SwapMenuState state) override {
    return _selection->TrySelectItemSpot(std::move(spotView), std::move(sectionView), std::move(limitation), state);
  }
  void SelectFirstAvailableSpot(Ref<CustomizableSectionView> sectionView) override {
    _selection->SelectFirstAvailableSpot(std::move(sectionView));
  }
  void EnableShowItemsButton(
      std::vector<std::shared_ptr<Services::Clubhouse::Delivery::Domain::DeliveryItemData>> deliveredItems) override {
    _walk->EnableShowItemsButton(std::move(deliveredItems));
  }
  void SetTopBarCurrencies() override;

 private:
  void OnApplyView(ItemSwapMenuView& view) override;
  void OnDispose() override;

  /// Done ends the visit of a spot, or moves the walk through a delivery on.
  void ViewOnDoneClicked();

  Inject<Container> _container;

  std::shared_ptr<Generic::UI::TopBar::TopBarComponentPresenter> _topBar;
  // The menu's parts, made with its view.
  std::shared_ptr<SpotPreviews> _previews;
  std::shared_ptr<SpotCommit> _commit;
  std::shared_ptr<SwapMenuChoice> _choice;
  std::shared_ptr<SpotSelection> _selection;
  std::shared_ptr<SelectionMarks> _marks;
  std::shared_ptr<SwapMenuPurchase> _purchase;
  std::shared_ptr<SectionFlyIn> _flyIn;
  std::shared_ptr<DeliveredItemsWalk> _walk;
  Scope _viewSubscriptions{this};
};

}  // namespace Plumtide::Scenes::Clubhouse
