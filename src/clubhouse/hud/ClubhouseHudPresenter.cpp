#include "clubhouse/hud/ClubhouseHudPresenter.h"

#include <fmt/format.h>

#include "app/connection/IConnectionMonitorService.h"
#include "clubhouse/ClubhouseSignals.h"
#include "clubhouse/audio/ClubhouseAudioSignals.h"
#include "clubhouse/buildmode/BuildModePresenter.h"
#include "clubhouse/catalog/CatalogSignals.h"
#include "clubhouse/catalog/ui/CatalogPopUp.h"
#include "clubhouse/compass/Compass.h"
#include "clubhouse/delivery/IDeliveryItemsService.h"
#include "clubhouse/hud/SectionComponents.h"
#include "clubhouse/hud/SectionUnlockDialogPresenter.h"
#include "clubhouse/map/CameraController.h"
#include "clubhouse/sections/IClubHouseService.h"
#include "clubhouse/unboxing/UnBoxing.h"
#include "clubhouse/world/ClubItemView.h"
#include "clubhouse/world/CustomizableSection.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "clubhouse/world/ItemSpot.h"
#include "engine/core/DynamicInjection.h"
#include "framework/config/user/ObjectUserConfig.h"
#include "framework/core/features/FeaturesConfig.h"
#include "framework/core/logging/CVLog.h"
#include "framework/core/logging/PTDLogType.h"
#include "missions/core/IMissionService.h"
#include "missions/core/MissionSignals.h"
#include "missions/ui/MissionsPopUp.h"
#include "platform/tasks/Waits.h"
#include "profile/levelup/ILevelUpManager.h"
#include "profile/registration/IRegistrationBonusManager.h"
#include "services/helpdesk/HelpshiftConfig.h"
#include "services/helpdesk/IHelpshiftService.h"
#include "services/helpdesk/domain/HelpshiftServiceModel.h"
#include "shop/promotions/IPromotionsManager.h"
#include "shop/promotions/PromotionSignals.h"
#include "shop/purchasing/IPurchaseService.h"
#include "social/friends/IFriendLevelUpService.h"
#include "social/friends/IFriendListServiceModel.h"
#include "social/friends/IFriendListWindowOpener.h"
#include "social/inbox/IInboxService.h"
#include "social/inbox/IInboxWindowOpener.h"
#include "social/inbox/InboxFeatureConfig.h"
#include "social/party/IFriendInviteManager.h"
#include "ui/factories/IGenericUiFactory.h"
#include "ui/inventory/IInventoryService.h"
#include "ui/inventory/InventoryPopUpController.h"
#include "ui/toasts/ErrorToastData.h"
#include "ui/toasts/IToastManager.h"
#include "ui/tooltip/TextTooltipView.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using CV::Framework::Core::WindowSystem::Windows::IWindowController;
using Plumtide::Scenes::Clubhouse::Signals::DeliveryOpeningFailed;
using Plumtide::Scenes::Clubhouse::Signals::FinishedShowingNewItems;
using Plumtide::Scenes::Clubhouse::Signals::RegularBoxFinishedOpening;
using Plumtide::Scenes::Clubhouse::Signals::ShowDeliveryTruckSignal;
using Plumtide::Scenes::Clubhouse::Signals::ShowVaultDeliverySignal;
using Plumtide::Scenes::Clubhouse::Signals::VaultFinishedOpening;
using Plumtide::Scenes::Clubhouse::Signals::ViewedCatalogCollectionsChanged;
using Plumtide::Scenes::Clubhouse::UI::Components::Map::IInputSystem;
using Plumtide::Scenes::Clubhouse::UI::Components::Map::Domain::Hits;
using Plumtide::Scenes::Clubhouse::UI::HUD::Own::Domain::ClubhouseFeatures;
using Plumtide::Scenes::Generic::UI::Inventory::InventoryPopUpController;
using Plumtide::Scenes::Generic::UI::Tooltip::TextTooltipView;
using Plumtide::Scenes::Generic::UI::Tooltip::Domain::LocalizationKeyBundle;
using Plumtide::Scenes::Generic::UI::Tooltip::Domain::TextTooltipData;
using Plumtide::Scenes::Generic::UI::Tooltip::Domain::TextTooltipOriginDirection;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;
using Plumtide::Services::Friends::FriendInvite::Signals::InviteAcceptedSignal;

namespace Plumtide::Scenes::Clubhouse {
namespace {

using Generic::UI::TopBar::Domain::TopBarCurrencyType;
using Services::Clubhouse::ClaimClubhouseRewardStatusCode;
using Services::Clubhouse::PtdSectionEntity;

constexpr Vector2 LevelTooltipOffset{0, 32};
constexpr Seconds FlyInTime = 1.5s;
constexpr int FlyInSortingOrder = 50;

std::shared_ptr<IWorldMapPresenter> World() { return Engine::Core::DynamicInjection::TryResolve<IWorldMapPresenter>(); }

std::string StatusName(ClaimClubhouseRewardStatusCode status) { return EnumName(status); }

bool MissionsEnabled() { return CV::Framework::FeaturesConfig::MissionsEnabled(); }

}  // namespace

const std::vector<CurrencyType>& ClubhouseHudPresenter::HudCurrencies() {
  static const std::vector<CurrencyType> currencies{CurrencyType::Energy, CurrencyType::Diamonds, CurrencyType::Coins,
                                                    CurrencyType::Supplies};
  return currencies;
}

Ref<Generic::UI::TopBar::TopBarComponentPresenter> ClubhouseHudPresenter::TopBarPresenter() const {
  return _topBar.get();
}

Ref<IItemSwapMenuPresenter> ClubhouseHudPresenter::ItemSwapMenuPresenter() const {
  return _buildModePresenter ? _buildModePresenter->ItemSwapMenuPresenter() : nullptr;
}

void ClubhouseHudPresenter::OnInjected() {
  // Lets the scene's objects find the HUD.
  _container->BindInstance<ClubhouseHudPresenter>(std::static_pointer_cast<ClubhouseHudPresenter>(shared_from_this()));
  if (MissionsEnabled()) {
    _dailyMissions->UnclaimedRewardCount().Changed().Subscribe(_subscriptions,
                                                               [this](const auto&) { RefreshMissionsNotifyMarker(); });
    _signalSubscriber->Subscribe<CV::Framework::Missions::Core::MissionGroupsUpdatedSignal>(
        _subscriptions, [this](const auto&) { RefreshMissionsNotifyMarker(); });
  }
  _signalSubscriber->Subscribe<CV::Framework::Inbox::AddMailSignal>(_subscriptions,
                                                                    [this](const auto&) { RefreshMailNotifyMarker(); });
  FollowDeliveries();
  _signalSubscriber->Subscribe<UI::PersonalPromotions::Signals::PromotionReady>(
      _subscriptions, [this](const auto&) { OnPromotionReady(); });
  WindowManager->ActiveWindowChangedEvent.Subscribe(_subscriptions,
                                                    [this](const auto&... args) { OnActiveWindowChanged(args...); });
  const auto& friends = _friendListServiceModel->Friends();
  friends.Added.Subscribe(_subscriptions, [this](const auto&) { RefreshFriendsNotifyMarker(); });
  friends.Removed.Subscribe(_subscriptions, [this](const auto&) { RefreshFriendsNotifyMarker(); });
  friends.Replaced.Subscribe(_subscriptions, [this](const auto&) { RefreshFriendsNotifyMarker(); });
  _connectionMonitor->IsLostConnection().Subscribe(_subscriptions,
                                                   [this](const auto&... args) { OnConnectionLost(args...); });
}

void ClubhouseHudPresenter::OnApplyView(ClubhouseHudView& view) {
  Model->IsBuildModeActive.Subscribe(_viewSubscriptions, [this](const auto&... args) { OnBuildModeChanged(args...); });
  if (_levelUpManager) _levelUpManager->SetPopUpAvailable(true);
  view.PlayButton()->Clicked.Subscribe(_viewSubscriptions,
                                       [this](const auto&... args) { OnPlayButtonClicked(args...); });
  CreateTopBar(view);
  CreateBuildMode(view);
  CreatePanels(view);
  _deliveryItemsService->DeliveryBoxOpened.Subscribe(_viewSubscriptions,
                                                     [this](const auto& data) { UnBox(data, false); });
  _deliveryItemsService->VaultOpened.Subscribe(_viewSubscriptions, [this](const auto& data) {
    Services::Clubhouse::Delivery::DeliveryOpenData opened;
    static_cast<Services::Clubhouse::Delivery::VaultOpenData&>(opened) = data;
    UnBox(std::move(opened), true);
  });
  Model->EnabledClubhouseFeatures.Subscribe(_viewSubscriptions, [this](ClubhouseFeatures features) {
    _canMoveCamera = HasFeature(features, ClubhouseFeatures::CameraMovement);
  });
  if (const auto world = World()) {
    if (const Ref<CameraController> camera = world->ClubhouseCameraController()) {
      camera->SetCameraMovableProperty(_canMoveCamera);
    }
    world->SetEventAvailable(true);
  }
  view.InventoryButtonClicked.Subscribe(_viewSubscriptions,
                                        [this](const auto&... args) { OnInventoryButtonClicked(args...); });
  view.InboxButtonClicked.Subscribe(_viewSubscriptions, [this](const auto&...) { OnInboxButtonClicked(); });
  view.CatalogButtonClicked.Subscribe(_viewSubscriptions, [this] { OpenCatalog(); });
  Model->InboxButtonActive = _inboxFeatureConfig->NonRewardMailsEnabled();
  _inboxFeatureConfig->Initialized.Subscribe(
      _viewSubscriptions, [this] { Model->InboxButtonActive = _inboxFeatureConfig->NonRewardMailsEnabled(); });
  view.MissionButtonClicked.Subscribe(_viewSubscriptions, [this](const auto&...) { OnMissionButtonClicked(); });
  view.SocialButtonClicked.Subscribe(_viewSubscriptions, [this] { OnSocialButtonClicked(); });
  FollowRegistrationBonus(view);
  view.HelpshiftButtonClicked.Subscribe(_viewSubscriptions, [this] {
    _helpshift->ShowConversation(std::string(CV::Framework::Helpshift::HelpshiftConstants::DefaultConversationConfig));
  });
  _helpshiftModel->IsConversationOpen.Subscribe(_viewSubscriptions, [this](const auto&) { RefreshLiveChat(); });
  _helpshiftModel->UnreadMessages.Subscribe(_viewSubscriptions, [this](const auto&) { RefreshLiveChat(); });
  RegisterTaps();
  _signalSubscriber->Subscribe<InviteAcceptedSignal>(_viewSubscriptions, [this](const auto&) { EnterToLobby(false); });
  _signalSubscriber->Subscribe(_viewSubscriptions, this, &ClubhouseHudPresenter::OnSectionBought);
  RefreshMailNotifyMarker();
  RefreshMissionsNotifyMarker();
  _signalSubscriber->Subscribe(_viewSubscriptions, this, &ClubhouseHudPresenter::OnViewedCatalogCollectionsChanged);
  ShowCatalogHint();
  _signalSubscriber->Subscribe(_viewSubscriptions, this, &ClubhouseHudPresenter::OnStartUnlockSection);
  _signalSubscriber->Subscribe(_viewSubscriptions, this, &ClubhouseHudPresenter::OnOpenCatalogSignal);
  if (const auto levelUps = Engine::Core::DynamicInjection::TryResolve<Services::Friends::IFriendLevelUpService>()) {
    levelUps->ShowAvailableLevelUpPopUps();
  }
  RefreshFriendsNotifyMarker();
  ShowPromotionWhenStoreIsReady();
}

Task<> ClubhouseHudPresenter::ShowPromotionWhenStoreIsReady() {
  if (!_promotionsManager || !_purchaseService) co_return;
  co_await EndOfFrame();
  co_await WaitUntil([this] { return _purchaseService->IsInitialized(); });
  _promotionsManager->TryOpenPromotionWindow();
}

// One wait at a time: the manager opens the best of those that are ready then.
Task<> ClubhouseHudPresenter::OnPromotionReady() {
  if (!_promotionsManager || std::exchange(_isWaitingForPromotion, true)) co_return;
  co_await NextFrame();
  co_await WaitUntil([this] { return *Model->EnabledClubhouseFeatures == ClubhouseFeatures::All; });
  _isWaitingForPromotion = false;
  _promotionsManager->TryOpenPromotionWindow();
}

void ClubhouseHudPresenter::OnCloseView(ClubhouseHudView&) {
  UnregisterTaps();
  _viewSubscriptions.Renew();
  if (_levelUpManager) _levelUpManager->SetPopUpAvailable(false);
}

// Build mode's panel is part of the HUD's view, which takes it along; its presenter goes once the view has.
void ClubhouseHudPresenter::OnViewDestroyed() {
  if (_buildModePresenter) std::exchange(_buildModePresenter, nullptr)->Dispose();
}

void ClubhouseHudPresenter::OnDispose() {
  _viewSubscriptions.Renew();
  _subscriptions.Renew();
  if (_compassPresenter) _compassPresenter->Dispose();
  if (_unBoxingPresenter) _unBoxingPresenter->Dispose();
  if (_topBar) _topBar->Dispose();
}

// A tap that hits a lock or a box over a club item comes here rather than to build mode.
void ClubhouseHudPresenter::RegisterTaps() {
  constexpr int Priority = 1;
  _inputSystem = Engine::Core::DynamicInjection::TryResolve<IInputSystem>();
  if (!_inputSystem) return;
  _lockTapped = {this, &ClubhouseHudPresenter::OnSectionLockComponentsClicked};
  _boxTapped = {this, &ClubhouseHudPresenter::OnEmptySectionBoxesClicked};
  _rewardTapped = {this, &ClubhouseHudPresenter::OnSectionRewardComponentsClicked};
  _inputSystem->RegisterTapableComponent<ClubhouseSectionLockedComponent>(_lockTapped, Priority);
  _inputSystem->RegisterTapableComponent<SectionRewardComponent>(_rewardTapped, Priority);
  _inputSystem->RegisterTapableComponent<ClubhouseEmptySectionBox>(_boxTapped, Priority);
}

void ClubhouseHudPresenter::UnregisterTaps() {
  if (!_inputSystem) return;
  _inputSystem->UnregisterTapableComponent<ClubhouseSectionLockedComponent>(_lockTapped);
  _inputSystem->UnregisterTapableComponent<ClubhouseEmptySectionBox>(_boxTapped);
  _inputSystem->UnregisterTapableComponent<SectionRewardComponent>(_rewardTapped);
  _inputSystem = nullptr;
}

void ClubhouseHudPresenter::OnSectionLockComponentsClicked(const Hits<ClubhouseSectionLockedComponent>& locks) {
  if (locks.empty() || !locks.front()->Entity()) return;
  OnSectionLockClicked(locks.front()->Entity(), locks.front()->GetNode().ScreenPosition());
}

void ClubhouseHudPresenter::OnEmptySectionBoxesClicked(const Hits<ClubhouseEmptySectionBox>& boxes) {
  if (!boxes.empty()) OnEmptySectionBoxClicked(*boxes.front());
}

// The bubble goes once the claim has succeeded, so the particles start from where it was, wherever the camera is.
void ClubhouseHudPresenter::OnSectionRewardComponentsClicked(const Hits<SectionRewardComponent>& bubbles) {
  if (bubbles.empty() || !bubbles.front()->RewardData()) return;
  const auto reward = bubbles.front()->RewardData();
  const Node& centre = *bubbles.front()->CenterTransform();
  const Vector2 world = centre.ScreenToWorld(centre.ScreenPosition());
  const std::shared_ptr<IWorldMapPresenter> map = World();
  const Ref<Node> container = map ? map->ClubhouseRewardsParent() : Ref<Node>();
  const Ref<ItemSpotView> spot = map ? map->GetItemSpotViewForId(reward->SectionType, reward->ItemSpotID) : nullptr;
  OnSectionRewardComponentClicked(
      reward, {this, [container, world] { return container ? container->WorldToScreen(world) : Vector2(); }},
      {this, [spot] {
         if (spot && spot->ItemView()) spot->ItemView()->PunchItemScale();
       }});
}

void ClubhouseHudPresenter::CreateTopBar(ClubhouseHudView& view) {
  _topBar = _container->Create<Generic::UI::TopBar::TopBarComponentPresenter>(
      view.TopBarView(), std::make_shared<Generic::UI::TopBar::TopBarComponentModel>());
  _container->BindInstance(_topBar);
}

// A new build mode's presenter shows the swap menu's costs, and disposing it with the view takes the panel along.
void ClubhouseHudPresenter::CreateBuildMode(ClubhouseHudView& view) {
  auto model = std::make_shared<BuildModeModel>(Model->IsBuildModeActive, Model->EnabledClubhouseFeatures);
  _buildModePresenter = _container->Create<BuildModePresenter>(view.BuildModeView(), std::move(model), _topBar);
  _buildModePresenter->ItemBought.Subscribe(_viewSubscriptions, [](bool success) {
    // A purchase that went through sends the truck.
    if (const auto world = World()) world->OnCatalogClosed(success);
  });
}

void ClubhouseHudPresenter::SetTopBar(Generic::UI::TopBar::TopBarComponentPresenter& topBar) {
  const Ref<IItemSwapMenuPresenter> swapMenu = ItemSwapMenuPresenter();
  if (*Model->IsBuildModeActive && swapMenu) {
    swapMenu->SetTopBarCurrencies();
    return;
  }
  topBar.SetDisplayedCurrencies(HudCurrencies(), true);
}

void ClubhouseHudPresenter::OnActiveWindowChanged(Ref<IWindowController> window) {
  Model->IsBottomBarVisible = !Model->IsBottomBarNotVisibleOverride && window.Get() == this;
}

void ClubhouseHudPresenter::OnBuildModeChanged(bool active) {
  if ((active && !_deliveryItemsService->DeliveryBoxOpening) || !_topBar) return;
  _topBar->SetDisplayedCurrencies({}, true);
  SetTopBar(*_topBar);
}

void ClubhouseHudPresenter::CreatePanels(ClubhouseHudView& view) {
  if (view.CompassView()) {
    _compassPresenter = _container->Create<CompassPresenter>(
        view.CompassView(), std::make_shared<CompassModel>(Model->IsCompassActive, Model->IsBuildModeActive));
  }
  if (view.UnBoxingView()) {
    _unBoxingPresenter =
        _container->Create<UnBoxingPresenter>(view.UnBoxingView(), std::make_shared<UnBoxingModel>(), _topBar);
  }
}

void ClubhouseHudPresenter::FollowDeliveries() {
  _signalSubscriber->Subscribe<ShowDeliveryTruckSignal>(_subscriptions, [this](const auto&) { OnDeliveryShown(true); });
  _signalSubscriber->Subscribe<ShowVaultDeliverySignal>(_subscriptions,
                                                        [this](const auto&) { OnDeliveryShown(false); });
  _signalSubscriber->Subscribe<RegularBoxFinishedOpening>(_subscriptions, [this](const auto&) { OnOpeningFinished(); });
  _signalSubscriber->Subscribe<VaultFinishedOpening>(_subscriptions, [this](const auto&) { OnOpeningFinished(); });
  _signalSubscriber->Subscribe<FinishedShowingNewItems>(_subscriptions, [this](const auto&) {
    if (View) View->SetTopBarInteractable(true);
  });
  _signalSubscriber->Subscribe<DeliveryOpeningFailed>(_subscriptions,
                                                      [this](const auto&) { OnDeliveryOpeningFailed(); });
}

// While the truck comes, nothing else in the clubhouse can be used, and the bottom bar stays away.
void ClubhouseHudPresenter::OnDeliveryShown(bool truck) {
  SetClubhouseInteractable(ClubhouseFeatures::None);
  if (!truck) return;
  if (View) View->SetTopBarInteractable(false);
  Model->IsBottomBarNotVisibleOverride = true;
  Model->IsBottomBarVisible = false;
}

Task<> ClubhouseHudPresenter::UnBox(Services::Clubhouse::Delivery::DeliveryOpenData data, bool vault) {
  Model->IsBottomBarVisible = false;
  Model->IsBottomBarNotVisibleOverride = true;
  if (_levelUpManager) {
    co_await WaitWhile(
        [this] { return _levelUpManager->State() == CV::Framework::LevelUpUI::LevelUpPopUpState::Showing; });
  }
  if (!_unBoxingPresenter) co_return;
  if (vault) {
    _unBoxingPresenter->UnBoxVaultRewards({data.CoinReward, data.DiamondReward, data.ExperienceReward});
  } else {
    _unBoxingPresenter->UnBoxRegularRewards(std::move(data));
  }
}

void ClubhouseHudPresenter::OnOpeningFinished() {
  Model->IsBottomBarNotVisibleOverride = false;
  Model->IsBottomBarVisible = true;
}

// An opening that brought nothing gives back all that the truck and the opening took.
void ClubhouseHudPresenter::OnDeliveryOpeningFailed() {
  SetClubhouseInteractable(ClubhouseFeatures::All);
  if (View) View->SetTopBarInteractable(true);
  Model->IsBottomBarNotVisibleOverride = false;
  Model->IsBottomBarVisible = WindowManager->GetActiveWindow().Get() == this;
}

void ClubhouseHudPresenter::OnConnectionLost(bool lost) {
  if (lost) RestoreFeaturesAfterConnectionLoss(*Model->EnabledClubhouseFeatures);
}

// Whatever narrowed the features meanwhile may be gone with the connection, so the HUD gives them back.
Task<> ClubhouseHudPresenter::RestoreFeaturesAfterConnectionLoss(ClubhouseFeatures features) {
  co_await NextFrame();
  Model->EnabledClubhouseFeatures = features;
}

bool ClubhouseHudPresenter::IsConnectedAndLoggedIn() const { return *_connectionMonitor->IsConnectedAndLoggedIn(); }

void ClubhouseHudPresenter::OnPlayButtonClicked() {
  if (View) View->PlayButton()->SetInteractable(false);
  EnterToLobby(true);
}

void ClubhouseHudPresenter::EnterToLobby(bool fromPlayButton) {
  Scenes::Clubhouse::Signals::EnterToLobbySignal signal;
  signal.SelectedGameModeId = -1;
  signal.Finished = {this, [this, fromPlayButton](bool success) {
                       if (!success && fromPlayButton && View) View->PlayButton()->SetInteractable(true);
                     }};
  _signalSender->Send(signal);
}

void ClubhouseHudPresenter::OnInventoryButtonClicked() {
  if (IsConnectedAndLoggedIn()) WindowManager->Open<InventoryPopUpController>();
}

// After the first round, the catalog's button glows until it is tapped.
Task<> ClubhouseHudPresenter::ShowCatalogHint() {
  const auto& played = _gamesPlayed->Data();
  if (played.AmountOfGamesPlayed != 1 || played.HasDoneCatalogOnBoarding || !View) co_return;
  const Ref<Node> button = &View->CatalogButton()->GetNode();
  const Ref<FTUE::Components::HighlightGlowComponent> glow =
      co_await _genericUiFactory->CreateRectOutlineGlowObject(button);
  if (!glow || !View) co_return;
  _catalogHint = glow;
  View->CatalogButtonClicked.Subscribe(_catalogHintTap, [this] {
    _catalogHintTap.End();
    if (_catalogHint) _catalogHint->GetNode().Destroy();
    _gamesPlayed->Data().HasDoneCatalogOnBoarding = true;
    _gamesPlayed->Save();
  });
}

void ClubhouseHudPresenter::OpenCatalog() {
  if (_catalogPresenter || !IsConnectedAndLoggedIn()) return;
  const auto catalog = WindowManager->Open<CatalogPopUpPresenter>(nullptr, false);
  _catalogPresenter = catalog.get();
  if (const auto world = World()) world->SetEventAvailable(false);
  catalog->OnClosed.Subscribe(_viewSubscriptions, [this](bool hasBought) { OnCatalogClosed(hasBought); });
}

void ClubhouseHudPresenter::OnOpenCatalogSignal(const Services::Clubhouse::Catalog::OpenCatalogSignal& signal) {
  const std::shared_ptr<IWorldMapPresenter> world = World();
  if (!world || !world->IsEventAvailable()) return;
  if (!_deliveryItemsService->GetRegularItems().empty() || _deliveryItemsService->GetCurrentVaultCount() >= 1) return;
  const auto item = signal.ItemEntityToOpenTo;
  const auto clubItemId = signal.ClubItemIdToOpenTo;
  OpenCatalog();
  if (!_catalogPresenter) return;
  if (item) {
    _catalogPresenter->SelectSpecificItem(item);
  } else if (clubItemId > 0) {
    _catalogPresenter->SelectSpecificItem(clubItemId);
  }
}

void ClubhouseHudPresenter::OnCatalogClosed(bool hasBought) {
  const std::shared_ptr<IWorldMapPresenter> world = World();
  if (world) world->SetEventAvailable(true);
  if (world) world->OnCatalogClosed(hasBought);
  _catalogPresenter = nullptr;
  if (hasBought) WindowManager->CloseWindows(WindowLayer::PopUp);
}

void ClubhouseHudPresenter::OnViewedCatalogCollectionsChanged(const ViewedCatalogCollectionsChanged& signal) {
  if (!signal.ViewedCatalogEntity) return;
  _viewedNotifications->Data().ViewedCollectionIds.insert(signal.ViewedCatalogEntity->CollectionCollectionData.Id);
  _viewedNotifications->Save();
}

void ClubhouseHudPresenter::OnSocialButtonClicked() {
  if (!CV::Framework::FeaturesConfig::FriendListEnabled() || !IsConnectedAndLoggedIn()) return;
  _friendListWindowOpener->OpenFriendList();
}

void ClubhouseHudPresenter::OnInboxButtonClicked() {
  if (!IsConnectedAndLoggedIn()) return;
  if (!_inboxFeatureConfig->InboxEnabled() || !_inboxFeatureConfig->NonRewardMailsEnabled()) return;
  _inboxWindowOpener->OpenInbox();
  MarkMailsAsViewed();
}

void ClubhouseHudPresenter::OnMissionButtonClicked() {
  if (!_missionManager || !IsConnectedAndLoggedIn()) return;
  _missionsPopUp = std::dynamic_pointer_cast<Generic::Missions::MissionsPopUp::PTDMissionsPopUpController>(
                       _missionManager->OpenMissionsPopUp())
                       .get();
  // What the player has now seen is no longer new.
  std::set<std::int64_t> seen;
  for (const auto& group : _dailyMissions->MissionGroupDataList()) {
    for (const auto& mission : group->MissionDataList()) seen.insert(mission->Identifier());
  }
  _viewedNotifications->Data().LastViewedMissionIds = std::move(seen);
  _viewedNotifications->Save();
  RefreshMissionsNotifyMarker();
}

void ClubhouseHudPresenter::RefreshMissionsNotifyMarker() {
  if (!MissionsEnabled()) return;
  const auto& viewed = _viewedNotifications->Data().LastViewedMissionIds;
  bool fresh = false;
  for (const auto& group : _dailyMissions->MissionGroupDataList()) {
    for (const auto& mission : group->MissionDataList()) fresh |= !viewed.contains(mission->Identifier());
  }
  Model->HasNewMissions = fresh || *_dailyMissions->UnclaimedRewardCount() > 0;
}

void ClubhouseHudPresenter::RefreshMailNotifyMarker() {
  const auto& viewed = _viewedNotifications->Data().LastViewedMailIds;
  Model->HasNewMail = std::ranges::any_of(_inboxServiceModel->Mails(), [&](const auto& entry) {
    return !Services::Clubhouse::Delivery::Helpers::PTDRewardMailHelper::IsDeliveryMail(*entry.second) &&
           !viewed.contains(entry.second->Id);
  });
}

void ClubhouseHudPresenter::MarkMailsAsViewed() {
  std::set<std::int64_t> viewed;
  for (const auto& [id, mail] : _inboxServiceModel->Mails()) {
    if (!Services::Clubhouse::Delivery::Helpers::PTDRewardMailHelper::IsDeliveryMail(*mail)) viewed.insert(mail->Id);
  }
  _viewedNotifications->Data().LastViewedMailIds = std::move(viewed);
  _viewedNotifications->Save();
  RefreshMailNotifyMarker();
}

// The live chat is offered while a conversation is open, or while support's answers wait unread.
void ClubhouseHudPresenter::FollowRegistrationBonus(ClubhouseHudView& view) {
  if (!_registrationBonusManager) return;
  view.RegistrationButtonClicked.Subscribe(_viewSubscriptions,
                                           [this] { _registrationBonusManager->ShowRegistrationBonusPopup(); });
  const auto refresh = [this] {
    using CV::Framework::RegistrationBonus::FTRBState;
    const FTRBState state = *_registrationBonusManager->State();
    Model->RegistrationButtonActive = state != FTRBState::Unavailable && state != FTRBState::Completed &&
                                      *Model->EnabledClubhouseFeatures == ClubhouseFeatures::All;
  };
  _registrationBonusManager->State().Subscribe(_viewSubscriptions, [refresh](const auto&) { refresh(); });
  Model->EnabledClubhouseFeatures.Subscribe(_viewSubscriptions, [refresh](const auto&) { refresh(); });
}

void ClubhouseHudPresenter::RefreshLiveChat() {
  const int unread = *_helpshiftModel->UnreadMessages;
  const bool open = _helpshiftModel->IsConversationOpen->value_or(false);
  Model->LiveChatButtonActive = (_helpshiftConfig->EnableHelpshift && open) || unread > 0;
  Model->LiveChatNotificationsAmount = unread;
}

void ClubhouseHudPresenter::RefreshFriendsNotifyMarker() {
  using CV::Framework::Friends::FriendStatus;
  bool requests = false;
  int online = 0;
  for (const auto& [id, user] : _friendListServiceModel->Friends()) {
    requests |= !user->Outgoing && (user->FriendStatus == FriendStatus::AwaitsConfirm ||
                                    user->FriendStatus == FriendStatus::AwaitsConfirmSecondTime);
    online += user->IsOnline && user->FriendStatus == FriendStatus::Confirmed ? 1 : 0;
  }
  Model->HasNewFriendRequests = requests;
  Model->OnlineFriendsAmount = online;
}

void ClubhouseHudPresenter::ShowTooltip(std::string key, CV::Framework::Localization::Core::TextArguments arguments,
                                        Vector2 screenPosition) {
  if (!View) return;
  const Ref<Node> parent = &View->GetNode();
  [](Ref<Node> parent, LocalizationKeyBundle text, Vector2 screen,
     // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): called before the first wait only
     Generic::Factories::IGenericUiFactory& factory) -> Task<> {
    const Ref<TextTooltipView> tooltip = co_await factory.CreateTextTooltip(parent, TextTooltipOriginDirection::Bottom);
    if (tooltip && parent) tooltip->ApplyModel(TextTooltipData{text, parent->ScreenToLocal(screen)});
  }(parent, {std::move(key), std::move(arguments)}, screenPosition, *_genericUiFactory);
}

void ClubhouseHudPresenter::OnSectionLockClicked(std::shared_ptr<PtdSectionEntity> section, Vector2 lockPosition) {
  if (!HasFeature(*Model->EnabledClubhouseFeatures, ClubhouseFeatures::SectionUnlocking)) return;
  TryOpenSectionUnlockDialog(std::move(section), lockPosition);
}

void ClubhouseHudPresenter::OnEmptySectionBoxClicked(const ClubhouseEmptySectionBox& box) {
  const auto& section = box.SectionEntity();
  if (!section) return;
  const Vector2 centre = box.CenterTransform()->ScreenPosition();
  if (*section->IsUnlocked()) {
    if (_buildModePresenter) _buildModePresenter->OnEmptyClubhouseBoxesClicked(box);
  } else if (*Model->IsBuildModeActive) {
    ShowTooltip("lbl_unbox_itemplacement", {}, centre);
  } else {
    TryOpenSectionUnlockDialog(section, centre);
  }
}

void ClubhouseHudPresenter::TryOpenSectionUnlockDialog(std::shared_ptr<PtdSectionEntity> sectionEntity,
                                                       Vector2 originPosition) {
  if (*sectionEntity->IsUnlocked()) return;
  if (!*sectionEntity->HasLevelReached()) {
    ShowTooltip("lbl_unlockrequirement", {{"levelNumber", std::to_string(sectionEntity->Data()->LevelRequirement)}},
                originPosition + LevelTooltipOffset);
    return;
  }
  auto items = _inventoryService->GetItemEntitiesForSection(*sectionEntity->Data());
  const auto dialog = WindowManager->Open<SectionUnlockDialogPresenter>(
      std::make_shared<SectionUnlockDialogModel::Parameters>(sectionEntity, std::move(items)), false);
  _sectionDialog = dialog.get();
  dialog->BuildClicked.Subscribe(_viewSubscriptions,
                                 [this](const auto&... args) { SectionDialogOnBuildClicked(args...); });
}

void ClubhouseHudPresenter::SectionDialogOnBuildClicked(std::shared_ptr<PtdSectionEntity> section) {
  if (_sectionDialog) _sectionDialog->Close();
  _clubHouseService->BuildSection(*section->Data());
}

// Another screen asks to offer a section: the camera goes to its lock first.
void ClubhouseHudPresenter::OnStartUnlockSection(const Services::Clubhouse::StartUnlockSectionSignal& signal) {
  const std::shared_ptr<IWorldMapPresenter> world = World();
  if (!world || !world->IsEventAvailable() || !signal.SectionEntity) return;
  if (!_deliveryItemsService->GetRegularItems().empty() || _deliveryItemsService->GetCurrentVaultCount() >= 1) return;
  if (WindowManager->GetActiveWindow().Get() != this) return;

  const auto section = signal.SectionEntity;
  const int type = section->Data()->Type;
  Ref<CustomizableSectionView> view;
  for (const Ref<CustomizableSectionView>& candidate : world->AllSectionViews()) {
    if (candidate && candidate->SectionType() == type) {
      view = candidate;
      break;
    }
  }
  if (!view) {
    CVLog::LogError(PTDLogType::Clubhouse,
                    "Section toast couldn't find section view with type " + std::to_string(type));
    return;
  }
  const Ref<Node> lock = view->LockTransform() ? view->LockTransform() : Ref<Node>(&view->GetNode());
  const Ref<CameraController> camera = world->ClubhouseCameraController();
  world->SetEventAvailable(false);
  const auto offer = [this, section, lock] {
    if (const auto map = World()) map->SetEventAvailable(true);
    if (lock) TryOpenSectionUnlockDialog(section, lock->ScreenPosition());
  };
  if (!camera) return offer();
  camera->MoveCameraToPosition(lock->ScreenToWorld(lock->ScreenPosition()), 1s, {this, offer});
}

void ClubhouseHudPresenter::OnSectionBought(const Services::Clubhouse::SectionBought& signal) {
  if (signal.IsSuccess) {
    _signalSender->SendEmpty<Signals::Audio::ClubhouseSectionUnlocked>();
  } else {
    _toastManager->OpenToast(ErrorToastData("error_section_building_toast", true));
  }
}

void ClubhouseHudPresenter::OnSectionRewardComponentClicked(
    std::shared_ptr<Services::Clubhouse::SectionRewardData> reward, Callback<Vector2()> origin, Action onParticleEmit) {
  if (!HasFeature(*Model->EnabledClubhouseFeatures, ClubhouseFeatures::ClubhouseRewards)) return;
  if (!IsConnectedAndLoggedIn()) {
    CVLog::Log(PTDLogType::Clubhouse, LogLevel::Debug, "Tried claiming clubhouse reward without connection");
    _toastManager->OpenToast(ErrorToastData("error_noconnection_title", true));
    return;
  }
  if (_claimPending || !_topBar) return;
  const std::uint32_t handle = _topBar->GetManualOperationHandle();
  _claimPending = true;
  _sectionRewardService->ClaimSectionReward(
      std::move(reward),
      {this, [this, handle, origin, onParticleEmit](ClaimClubhouseRewardStatusCode status, std::int64_t,
                                                    const std::optional<Services::Clubhouse::SectionReward>& paid) {
         _claimPending = false;
         OnRewardClaimed(status, paid, handle, origin, onParticleEmit);
       }});
}

Task<> ClubhouseHudPresenter::OnRewardClaimed(ClaimClubhouseRewardStatusCode status,
                                              std::optional<Services::Clubhouse::SectionReward> reward,
                                              std::uint32_t handle, Callback<Vector2()> origin, Action onParticleEmit) {
  const std::shared_ptr<Generic::UI::TopBar::TopBarComponentPresenter> topBar = _topBar;
  if (status != ClaimClubhouseRewardStatusCode::Success) {
    topBar->ReturnManualOperationHandle(handle);
    CVLog::LogError(PTDLogType::Clubhouse, "Error claiming clubhouse reward with status code: " + StatusName(status));
    _toastManager->OpenToast(ErrorToastData("Error claiming reward:\n" + StatusName(status)));
    co_return;
  }
  if (!reward) {
    topBar->ReturnManualOperationHandle(handle);
    CVLog::LogError(PTDLogType::Clubhouse, "Reward from claiming clubhouse reward is null");
    _toastManager->OpenToast(ErrorToastData("error_no_reward_toast", true));
    co_return;
  }

  _signalSender->SendEmpty<Signals::ClubhouseSectionRewardCollected>();
  const Callback<Vector2()> from{this, [this, origin] { return ToUiWorld(origin ? origin() : Vector2()); }};
  // A currency whose balance does not change would hold the bar for ever, so only amounts are awaited, and not long.
  std::vector<TopBarCurrencyType> gained;
  for (const auto& [currency, amount] : reward->Currencies) {
    if (currency != CurrencyType::None && amount > 0)
      gained.push_back(Generic::UI::TopBar::Domain::ToTopBarCurrency(currency));
  }
  if (reward->Exp >= 1) gained.push_back(TopBarCurrencyType::Experience);
  co_await WaitUntil(
      [topBar, gained] {
        return topBar->IsDisposed() || std::ranges::all_of(gained, [&](TopBarCurrencyType currency) {
                 return topBar->HasChangedValue(currency);
               });
      },
      BalanceWaitLimit);

  if (reward->Exp > 0) {
    topBar->AnimateCurrency(TopBarCurrencyType::Experience, from, WindowLayer::Screen, {}, FlyInSortingOrder,
                            FlyInTime);
  }
  for (const TopBarCurrencyType currency : gained) {
    if (currency == TopBarCurrencyType::Experience) continue;
    topBar->AnimateCurrency(currency, from, WindowLayer::Screen, onParticleEmit, FlyInSortingOrder, FlyInTime);
  }
  topBar->ReturnManualOperationHandle(handle);
}

Vector2 ClubhouseHudPresenter::ToUiWorld(Vector2 screen) const {
  return View ? View->GetNode().ScreenToWorld(screen) : Vector2();
}

}  // namespace Plumtide::Scenes::Clubhouse
