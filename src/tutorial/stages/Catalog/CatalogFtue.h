#pragma once

#include <cstdint>
#include <string>

#include "clubhouse/hud/domain/ClubhouseFeatures.h"
#include "platform/widgets/Button.h"
#include "tutorial/stages/ReconnectingFtuePresenter.h"

namespace Plumtide::Scenes::Clubhouse {
class CatalogBookView;
class CatalogItemComponent;
class IClubhouseHudPresenter;
class IWorldMapPresenter;
}  // namespace Plumtide::Scenes::Clubhouse
namespace Plumtide::Scenes::Clubhouse::Mapper {
class IClubhouseUIMapper;
}  // namespace Plumtide::Scenes::Clubhouse::Mapper
namespace Plumtide::Services::Clubhouse::Delivery {
class IDeliveryItemsService;
}
namespace Plumtide::Services::FTUE {
class IFtueManager;
}
namespace Plumtide::Services::Inventory {
class IInventoryService;
}

namespace Plumtide::Scenes::FTUE::Catalog::UI {

class CatalogFtueModel final : public FtueControllerModel {};

class CatalogFtueView final : public FtueControllerView<CatalogFtueModel> {};

/// Teaches the catalog and the deliveries: the vault with the round's prize, if one waits, then the purchase of one
/// table set for the bingo hall, its delivery box, and build mode's list of the delivered items. Each run decides from
/// the vault, the inventory and the delivery mails what is still to do, so a reconnection carries on where it was.
class CatalogFtuePresenter final : public ReconnectingFtuePresenter<CatalogFtueView, CatalogFtueModel> {
 public:
  using ReconnectingFtuePresenter::ReconnectingFtuePresenter;

  static constexpr std::string_view FirstItemAssetName = "BingoHall/c_bingo_tableset_01";

 private:
  void OnDispose() override;
  Ref<Node> HandParent() const override;
  std::string AnalyticsCategory() const override;
  Routine HideUnUsedUi() override;
  Routine PlaySequence() override;

  void OnClubhouseEnabledFeaturesChanged(Clubhouse::UI::HUD::Own::Domain::ClubhouseFeatures features);
  bool HasItemDelivered(std::int64_t itemId) const;
  bool IsNotOwned(std::int64_t itemId) const;
  Ref<Clubhouse::CatalogItemComponent> GetItemComponentForClubItem(std::int64_t itemId) const;
  void KeepAllBuyButtonsDisabled(Clubhouse::CatalogBookView& book,
                                 const Ref<Clubhouse::CatalogItemComponent>& exception);
  Routine KeepCatalogButtonInactive(Ref<Button> button);
  Routine MoveCameraToPosition(Ref<Node> target, Seconds time);
  /// The catalog, the purchase and the box, as far as they are still to do.
  Routine TeachFirstItem(std::int64_t itemId);
  /// The hall's table set, from the open book to its delivery mail. A refused purchase lets the player confirm again.
  Routine BuyFirstItem(std::int64_t itemId, Ref<Clubhouse::CatalogItemComponent> item);
  Routine OpenDeliveryBox();

  InjectOptional<Clubhouse::IClubhouseHudPresenter> _clubhouseHudPresenter;
  Inject<Clubhouse::Mapper::IClubhouseUIMapper> _clubhouseUiMapper;
  Inject<Services::Clubhouse::Delivery::IDeliveryItemsService> _deliveryItemsService;
  Inject<Services::FTUE::IFtueManager> _ftueManager;
  Inject<Services::Inventory::IInventoryService> _inventoryService;
  Inject<Clubhouse::IWorldMapPresenter> _worldMap;

  Scope _clubhouseFeatureSubscription{this};
};

}  // namespace Plumtide::Scenes::FTUE::Catalog::UI
