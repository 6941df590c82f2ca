#pragma once

#include <cstdint>
#include <memory>

#include "clubhouse/hud/ClubhouseHudView.h"
#include "clubhouse/hud/IClubhouseHudPresenter.h"
#include "clubhouse/hud/ViewedNewNotificationsData.h"
#include "clubhouse/map/InputTapSystem.h"
#include "clubhouse/rewards/ISectionRewardService.h"
#include "clubhouse/sections/domain/PtdSectionEntity.h"
#include "framework/config/localization/StringFormatters.h"
#include "framework/config/user/ObjectUserConfig.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/WindowController.h"
#include "game/round/domain/GamesPlayedData.h"
#include "ui/highlight/HighlightGlowComponent.h"
#include "ui/topbar/TopBarAttaching.h"

namespace CV::Framework::PersonalPromotions {
class IPromotionsManager;
}
namespace Plumtide::Services::Shop {
class IPTDPurchaseService;
}
namespace CV::Framework::ToastNotifications::Managers {
class IToastManager;
}
namespace CV::Framework::FriendList {
class IFriendListServiceModel;
}
namespace CV::Framework::Helpshift {
class IHelpshiftService;
}  // namespace CV::Framework::Helpshift
namespace CV::Framework::Helpshift::Configs {
struct HelpshiftMainConfig;
}  // namespace CV::Framework::Helpshift::Configs
namespace CV::Framework::Helpshift::Models {
class HelpshiftServiceModel;
}  // namespace CV::Framework::Helpshift::Models
namespace CV::Framework::RegistrationBonus {
class IPTDRegistrationBonusManager;
}
namespace CV::Framework::Inbox {
class IInboxServiceModel;
class IInboxFeatureConfig;
}  // namespace CV::Framework::Inbox
namespace Plumtide::Social::Inbox {
class IInboxWindowOpener;
}
namespace Plumtide::Services::Friends {
class IFriendListWindowOpener;
}
namespace Plumtide::Services::Clubhouse::Catalog {
struct OpenCatalogSignal;
}
namespace CV::Framework::Missions::Core {
class IDailyMissionServiceModel;
}
namespace CV::Framework::Missions::Core::UI {
class IMissionManager;
}
namespace Plumtide::Services::Clubhouse {
class IClubHouseService;
struct SectionBought;
struct StartUnlockSectionSignal;
}  // namespace Plumtide::Services::Clubhouse
namespace Plumtide::Services::Clubhouse::Delivery {
class IDeliveryItemsService;
struct DeliveryOpenData;
}  // namespace Plumtide::Services::Clubhouse::Delivery
namespace Plumtide::Services::Connection {
class IConnectionMonitorService;
}
namespace Plumtide::Services::Inventory {
class IInventoryService;
}
namespace Plumtide::Scenes::Generic::Factories {
class IGenericUiFactory;
}  // namespace Plumtide::Scenes::Generic::Factories
namespace Plumtide::Scenes::Generic::LevelUp {
class IPTDLevelUpManager;
}  // namespace Plumtide::Scenes::Generic::LevelUp

namespace Plumtide::Scenes::Clubhouse {

using UI::Components::Map::Domain::Hits;

using UI::HUD::Own::Domain::ClubhouseFeatures;

namespace Signals {
struct ViewedCatalogCollectionsChanged;
}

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
  static constexpr Seconds BalanceWaitLimit = 3s;

  WindowLayer Layer() const override { return WindowLayer::Screen; }
  const ClubhouseHudModel& HudModel() const { return *Model; }
  /// For tutorials: none until it has come.
  Ref<ClubhouseHudView> HudView() const { return View; }

  const ReactiveProperty<bool>& IsBuildModeActive() const override { return Model->IsBuildModeActive; }
  const ReactiveProperty<ClubhouseFeatures>& EnabledClubhouseFeatures() const override {
    return Model->EnabledClubhouseFeatures;
  }
  Ref<Generic::UI::TopBar::TopBarComponentPresenter> TopBarPresenter() const override;
  Ref<CatalogPopUpPresenter> CatalogPresenter() const override { return _catalogPresenter; }
  Ref<Generic::Missions::MissionsPopUp::PTDMissionsPopUpController> MissionsPopUpController() const override {
    return _missionsPopUp;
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
  Ref<SectionUnlockDialogPresenter> CurrentSectionDialog() const { return _sectionDialog; }
  Ref<UnBoxingPresenter> UnBoxing() const { return _unBoxingPresenter.get(); }

  /// A tap on a reward bubble. The particles start from where `origin` says at each moment, in the screen's space;
  /// `onParticleEmit` punches the item under the bubble.
  void OnSectionRewardComponentClicked(std::shared_ptr<Services::Clubhouse::SectionRewardData> reward,
                                       Callback<Vector2()> origin, Action onParticleEmit = {});
  bool IsClaimPending() const { return _claimPending; }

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
  void FollowDeliveries();
  void OnDeliveryShown(bool truck);
  Task<> UnBox(Services::Clubhouse::Delivery::DeliveryOpenData data, bool vault);
  void OnOpeningFinished();
  void OnDeliveryOpeningFailed();
  Task<> RestoreFeaturesAfterConnectionLoss(ClubhouseFeatures features);
  Task<> ShowPromotionWhenStoreIsReady();
  Task<> OnPromotionReady();

  void OnPlayButtonClicked();
  void EnterToLobby(bool fromPlayButton);
  void OnInventoryButtonClicked();
  void OpenCatalog();
  Task<> ShowCatalogHint();
  void OnOpenCatalogSignal(const Services::Clubhouse::Catalog::OpenCatalogSignal& signal);
  void OnCatalogClosed(bool hasBought);
  void OnViewedCatalogCollectionsChanged(const Signals::ViewedCatalogCollectionsChanged& signal);
  void OnSocialButtonClicked();
  void OnInboxButtonClicked();
  void OnMissionButtonClicked();

  void ShowTooltip(std::string key, CV::Framework::Localization::Core::TextArguments arguments, Vector2 screenPosition);
  void SectionDialogOnBuildClicked(std::shared_ptr<Services::Clubhouse::PtdSectionEntity> section);
  void OnSectionBought(const Services::Clubhouse::SectionBought& signal);
  void OnStartUnlockSection(const Services::Clubhouse::StartUnlockSectionSignal& signal);

  Task<> OnRewardClaimed(Services::Clubhouse::ClaimClubhouseRewardStatusCode status,
                         std::optional<Services::Clubhouse::SectionReward> reward, std::uint32_t handle,
                         Callback<Vector2()> origin, Action onParticleEmit);
  Vector2 ToUiWorld(Vector2 screen) const;

  bool IsConnectedAndLoggedIn() const;

  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<ISignalSender> _signalSender;
  Inject<Container> _container;
  /// Where the scene offers personal promotions.
  InjectOptional<CV::Framework::PersonalPromotions::IPromotionsManager> _promotionsManager;
  InjectOptional<Services::Shop::IPTDPurchaseService> _purchaseService;
  Inject<Services::Connection::IConnectionMonitorService> _connectionMonitor;
  Inject<Services::Clubhouse::IClubHouseService> _clubHouseService;
  Inject<Services::Clubhouse::ISectionRewardService> _sectionRewardService;
  Inject<Services::Inventory::IInventoryService> _inventoryService;
  Inject<Services::Clubhouse::Delivery::IDeliveryItemsService> _deliveryItemsService;
  Inject<Generic::Factories::IGenericUiFactory> _genericUiFactory;
  Inject<CV::Framework::ToastNotifications::Managers::IToastManager> _toastManager;
  InjectOptional<Generic::LevelUp::IPTDLevelUpManager> _levelUpManager;
  Inject<CV::Framework::Inbox::IInboxServiceModel> _inboxServiceModel;
  Inject<CV::Framework::Inbox::IInboxFeatureConfig> _inboxFeatureConfig;
  Inject<CV::Framework::FriendList::IFriendListServiceModel> _friendListServiceModel;
  Inject<Services::Friends::IFriendListWindowOpener> _friendListWindowOpener;
  Inject<Social::Inbox::IInboxWindowOpener> _inboxWindowOpener;
  Inject<CV::Framework::Helpshift::IHelpshiftService> _helpshift;
  Inject<CV::Framework::Helpshift::Models::HelpshiftServiceModel> _helpshiftModel;
  Inject<CV::Framework::Helpshift::Configs::HelpshiftMainConfig> _helpshiftConfig;
  Inject<CV::Framework::UserConfig::ObjectBased::Config::IObjectUserConfig<
      UI::HUD::Own::Components::ViewedNewNotificationsData>>
      _viewedNotifications;
  // Bound, and used, only while the server has missions on.
  InjectOptional<CV::Framework::Missions::Core::UI::IMissionManager> _missionManager;
  Inject<CV::Framework::Missions::Core::IDailyMissionServiceModel> _dailyMissions;
  InjectOptional<CV::Framework::RegistrationBonus::IPTDRegistrationBonusManager> _registrationBonusManager;

  std::shared_ptr<Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings> _topBarAttachmentSettings =
      std::make_shared<Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings>(
          Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings{.InventoryButtonInteractable = true,
                                                                           .SettingsButtonAvailable = true});
  std::shared_ptr<Generic::UI::TopBar::TopBarComponentPresenter> _topBar;
  Ref<CatalogPopUpPresenter> _catalogPresenter;
  Inject<CV::Framework::UserConfig::ObjectBased::Config::IObjectUserConfig<Services::Game::Domain::GamesPlayedData>>
      _gamesPlayed;
  Ref<FTUE::Components::HighlightGlowComponent> _catalogHint;
  Scope _catalogHintTap{this};
  std::shared_ptr<Clubhouse::BuildModePresenter> _buildModePresenter;
  /// While the camera may move, the player can pan and zoom it.
  ReactiveProperty<bool> _canMoveCamera{true};
  Ref<SectionUnlockDialogPresenter> _sectionDialog;
  Ref<Generic::Missions::MissionsPopUp::PTDMissionsPopUpController> _missionsPopUp;
  std::shared_ptr<UI::Components::Map::IInputSystem> _inputSystem;
  std::shared_ptr<CompassPresenter> _compassPresenter;
  std::shared_ptr<UnBoxingPresenter> _unBoxingPresenter;
  Callback<void(Hits<ClubhouseSectionLockedComponent>)> _lockTapped;
  Callback<void(Hits<ClubhouseEmptySectionBox>)> _boxTapped;
  Callback<void(Hits<SectionRewardComponent>)> _rewardTapped;
  bool _claimPending = false;
  /// Owns what the HUD makes and follows; it ends with the window.
  Scope _subscriptions{this};
  /// What follows the view, which ends when the view closes.
  Scope _viewSubscriptions{this};
  bool _isWaitingForPromotion = false;
};

}  // namespace Plumtide::Scenes::Clubhouse
