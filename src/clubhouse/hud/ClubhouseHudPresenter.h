#pragma once

#include <cstdint>
#include <memory>

#include "clubhouse/hud/ClubhouseHudView.h"
#include "clubhouse/hud/HudButtons.h"
#include "clubhouse/hud/HudCatalog.h"
#include "clubhouse/hud/HudDeliveries.h"
#include "clubhouse/hud/HudMarkers.h"
#include "clubhouse/hud/HudPromotions.h"
#include "clubhouse/hud/IClubhouseHudPresenter.h"
#include "clubhouse/hud/SectionRewardClaim.h"
#include "clubhouse/hud/SectionUnlockFlow.h"
#include "clubhouse/map/InputTapSystem.h"
#include "clubhouse/sections/domain/PtdSectionEntity.h"
#include "framework/config/localization/StringFormatters.h"
#include "framework/config/user/ObjectUserConfig.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/WindowController.h"
#include "ui/topbar/TopBarAttaching.h"

namespace Plumtide::Services::Clubhouse::Delivery {
class IDeliveryItemsService;
struct DeliveryOpenData;
}  // namespace Plumtide::Services::Clubhouse::Delivery
namespace Plumtide::Services::Connection {
class IConnectionMonitorService;
}
namespace Plumtide::Scenes::Generic::LevelUp {
class IPTDLevelUpManager;
}  // namespace Plumtide::Scenes::Generic::LevelUp

namespace Plumtide::Scenes::Clubhouse {

using UI::Components::Map::Domain::Hits;

using UI::HUD::Own::Domain::ClubhouseFeatures;

class BuildModePresenter;
class ClubhouseEmptySectionBox;
class ClubhouseSectionLockedComponent;
class SectionRewardComponent;
class IWorldMapPresenter;
class SectionUnlockDialogPresenter;
class CompassPresenter;
class UnBoxingPresenter;

/// The HUD of the player's own clubhouse: the hub's screen window. It decides which of the clubhouse's interactions
/// are allowed, leads to the lobby and the features, offers to build sections, and claims the reward bubbles.
class ClubhouseHudPresenter final : public WindowSystem::Windows::WindowController<ClubhouseHudView, ClubhouseHudModel>,
                                    public IClubhouseHudPresenter,
                                    public Generic::UI::TopBar::Attaching::ITopBarCustomAttachable,
                                    public Generic::UI::TopBar::Attaching::ITopBarInteractable {
 public:
  DESCRIBE_BASES(ClubhouseHudPresenter, IClubhouseHudPresenter)

  /// The HUD's currencies, from the left.
  static const std::vector<Services::Clubhouse::Catalog::Domain::CurrencyType>& HudCurrencies();
  /// How long a claimed reward waits for the server's new balance before it flies all the same.
  static constexpr Seconds BalanceWaitLimit = SectionRewardClaim::BalanceWaitLimit;

  WindowLayer Layer() const override { return WindowLayer::Screen; }
  const ClubhouseHudModel& HudModel() const { return *Model; }
  /// For tutorials: none until it has come.
  Ref<ClubhouseHudView> HudView() const { return View; }

  const ReactiveProperty<bool>& IsBuildModeActive() const override { return Model->IsBuildModeActive; }
  const ReactiveProperty<ClubhouseFeatures>& EnabledClubhouseFeatures() const override {
    return Model->EnabledClubhouseFeatures;
  }
  Ref<Generic::UI::TopBar::TopBarComponentPresenter> TopBarPresenter() const override;
  Ref<CatalogPopUpPresenter> CatalogPresenter() const override { return _catalog->Current(); }
  Ref<Generic::Missions::MissionsPopUp::PTDMissionsPopUpController> MissionsPopUpController() const override {
    return _buttons->MissionsPopUp();
  }
  Ref<IItemSwapMenuPresenter> ItemSwapMenuPresenter() const override;
  /// For tutorials: none until the view has come.
  Ref<Clubhouse::BuildModePresenter> BuildMode() const { return _buildModePresenter.get(); }
  void SetClubhouseInteractable(ClubhouseFeatures enabledFeatures) override {
    Model->EnabledClubhouseFeatures = enabledFeatures;
  }

  std::shared_ptr<Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings> GetTopBarAttachmentSettings()
      const override {
    return _topBarAttachmentSettings;
  }
  void SetTopBar(Generic::UI::TopBar::TopBarComponentPresenter& topBar) override;

  // Building a section. The positions are those of the screen, from which the tooltips point.
  /// A tap on a locked section's lock.
  void OnSectionLockClicked(std::shared_ptr<Services::Clubhouse::PtdSectionEntity> section, Vector2 lockPosition);
  /// Offers to build the section, or says which level it needs.
  void TryOpenSectionUnlockDialog(std::shared_ptr<Services::Clubhouse::PtdSectionEntity> sectionEntity,
                                  Vector2 originPosition);
  /// A tap on the box of a section's unplaced furniture.
  void OnEmptySectionBoxClicked(const ClubhouseEmptySectionBox& box);
  Ref<SectionUnlockDialogPresenter> CurrentSectionDialog() const { return _sectionUnlock->CurrentDialog(); }
  Ref<UnBoxingPresenter> UnBoxing() const { return _unBoxingPresenter.get(); }

  /// A tap on a reward bubble. The particles start from where `origin` says at each moment, in the screen's space;
  /// `onParticleEmit` punches the item under the bubble.
  void OnSectionRewardComponentClicked(std::shared_ptr<Services::Clubhouse::SectionRewardData> reward,
                                       Callback<Vector2()> origin, Action onParticleEmit = {});
  bool IsClaimPending() const { return _rewardClaim->IsPending(); }

  // The markers.
  void RefreshMailNotifyMarker();
  void RefreshFriendsNotifyMarker();
  /// A mission waits to be collected, or there is one that the player has not seen.
  void RefreshMissionsNotifyMarker();
  void RefreshLiveChat();
  /// Shows the registration button while the bonus can be had and every feature is enabled.
  void FollowRegistrationBonus(ClubhouseHudView& view);
  /// The player has seen every mail that there is now.
  void MarkMailsAsViewed();

 private:
  void OnInjected() override;
  void OnApplyView(ClubhouseHudView& view) override;
  void OnCloseView(ClubhouseHudView& view) override;
  void OnViewDestroyed() override;
  void OnDispose() override;

  void CreateTopBar(ClubhouseHudView& view);
  void CreateBuildMode(ClubhouseHudView& view);
  void RegisterTaps();
  void UnregisterTaps();
  void OnSectionLockComponentsClicked(const Hits<ClubhouseSectionLockedComponent>& locks);
  void OnEmptySectionBoxesClicked(const Hits<ClubhouseEmptySectionBox>& boxes);
  void OnSectionRewardComponentsClicked(const Hits<SectionRewardComponent>& bubbles);
  void OnActiveWindowChanged(Ref<WindowSystem::Windows::IWindowController> window);
  void OnBuildModeChanged(bool active);
  void OnConnectionLost(bool lost);
  void CreatePanels(ClubhouseHudView& view);
  Task<> RestoreFeaturesAfterConnectionLoss(ClubhouseFeatures features);

  Inject<Container> _container;
  Inject<Services::Connection::IConnectionMonitorService> _connectionMonitor;
  Inject<Services::Clubhouse::Delivery::IDeliveryItemsService> _deliveryItemsService;
  InjectOptional<Generic::LevelUp::IPTDLevelUpManager> _levelUpManager;

  std::shared_ptr<Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings> _topBarAttachmentSettings =
      std::make_shared<Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings>(
          Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings{.InventoryButtonInteractable = true,
                                                                           .SettingsButtonAvailable = true});
  std::shared_ptr<Generic::UI::TopBar::TopBarComponentPresenter> _topBar;
  std::shared_ptr<Clubhouse::BuildModePresenter> _buildModePresenter;
  /// While the camera may move, the player can pan and zoom it.
  ReactiveProperty<bool> _canMoveCamera{true};
  std::shared_ptr<UI::Components::Map::IInputSystem> _inputSystem;
  std::shared_ptr<CompassPresenter> _compassPresenter;
  std::shared_ptr<UnBoxingPresenter> _unBoxingPresenter;
  Callback<void(Hits<ClubhouseSectionLockedComponent>)> _lockTapped;
  Callback<void(Hits<ClubhouseEmptySectionBox>)> _boxTapped;
  Callback<void(Hits<SectionRewardComponent>)> _rewardTapped;
  // The HUD's parts, made once it is injected.
  std::shared_ptr<HudMarkers> _markers;
  std::shared_ptr<SectionRewardClaim> _rewardClaim;
  std::shared_ptr<SectionUnlockFlow> _sectionUnlock;
  std::shared_ptr<HudDeliveries> _deliveries;
  std::shared_ptr<HudCatalog> _catalog;
  std::shared_ptr<HudPromotions> _promotions;
  std::shared_ptr<HudButtons> _buttons;
  /// Owns what the HUD makes and follows; it ends with the window.
  Scope _subscriptions{this};
  /// What follows the view, which ends when the view closes.
  Scope _viewSubscriptions{this};
};

}  // namespace Plumtide::Scenes::Clubhouse
