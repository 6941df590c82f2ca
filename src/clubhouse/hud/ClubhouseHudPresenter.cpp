/*
 * Runs the clubhouse HUD window by joining helpers that each own one concern, such as markers,
 * reward claims, section building, deliveries, catalog, promotions and buttons. The helpers are
 * made once on injection and share the window's Model, through which state such as build mode and
 * the enabled features passes between them. Each time a view is applied, the top bar and the
 * panels are built and the helpers start to follow that view; closing it ends this again. Taps on
 * the map come in from the input system, are reduced to their first hit and go on to the helper or
 * to build mode.
 */
#include "clubhouse/hud/ClubhouseHudPresenter.h"

#include <fmt/format.h>

#include "app/connection/IConnectionMonitorService.h"
#include "clubhouse/buildmode/BuildModePresenter.h"
#include "clubhouse/compass/Compass.h"
#include "clubhouse/delivery/IDeliveryItemsService.h"
#include "clubhouse/hud/SectionComponents.h"
#include "clubhouse/hud/SectionUnlockDialogPresenter.h"
#include "clubhouse/map/CameraController.h"
#include "clubhouse/unboxing/UnBoxing.h"
#include "clubhouse/world/ClubItemView.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "clubhouse/world/ItemSpot.h"
#include "engine/core/DynamicInjection.h"
#include "framework/config/user/ObjectUserConfig.h"
#include "platform/tasks/Waits.h"
#include "profile/levelup/ILevelUpManager.h"
#include "social/friends/IFriendLevelUpService.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using CV::Framework::Core::WindowSystem::Windows::IWindowController;
using Plumtide::Scenes::Clubhouse::UI::Components::Map::IInputSystem;
using Plumtide::Scenes::Clubhouse::UI::Components::Map::Domain::Hits;
using Plumtide::Scenes::Clubhouse::UI::HUD::Own::Domain::ClubhouseFeatures;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::Clubhouse {
namespace {

using Services::Clubhouse::PtdSectionEntity;

// Looked up anew on each call instead of being kept in a member. The result is empty where no
// world map is bound, so each caller tests it before use.
std::shared_ptr<IWorldMapPresenter> World() { return Engine::Core::DynamicInjection::TryResolve<IWorldMapPresenter>(); }

}  // namespace

const std::vector<CurrencyType>& ClubhouseHudPresenter::HudCurrencies() {
  static const std::vector<CurrencyType> currencies{CurrencyType::Energy, CurrencyType::Diamonds, CurrencyType::Coins,
                                                    CurrencyType::Supplies};
  return currencies;
}

Ref<Generic::UI::TopBar::TopBarComponentPresenter> ClubhouseHudPresenter::TopBarPresenter() const {
  return _topBar.get();
}

// Null until a view has created build mode, and again after OnViewDestroyed, so callers must test
// it.
Ref<IItemSwapMenuPresenter> ClubhouseHudPresenter::ItemSwapMenuPresenter() const {
  return _buildModePresenter ? _buildModePresenter->ItemSwapMenuPresenter() : nullptr;
}

// Makes what lives as long as the window, not the view. The helpers stay usable across views,
// while top bar, build mode and panels are made in OnApplyView.
void ClubhouseHudPresenter::OnInjected() {
  // Lets the scene's objects find the HUD.
  _container->BindInstance<ClubhouseHudPresenter>(std::static_pointer_cast<ClubhouseHudPresenter>(shared_from_this()));
  _markers = _container->Create<HudMarkers>(Model);
  _rewardClaim = _container->Create<SectionRewardClaim>(Model);
  _sectionUnlock = _container->Create<SectionUnlockFlow>(Model, *this);
  _deliveries = _container->Create<HudDeliveries>(Model, *this);
  _catalog = _container->Create<HudCatalog>(Model);
  _promotions = _container->Create<HudPromotions>(Model);
  // Takes the markers by reference, so _markers must already exist here.
  _buttons = _container->Create<HudButtons>(Model, *_markers);
  // Held in _subscriptions, which OnCloseView leaves alone, so window and connection changes are
  // still followed while no view is open.
  WindowManager->ActiveWindowChangedEvent.Subscribe(_subscriptions,
                                                    [this](const auto&... args) { OnActiveWindowChanged(args...); });
  _connectionMonitor->IsLostConnection().Subscribe(_subscriptions,
                                                   [this](const auto&... args) { OnConnectionLost(args...); });
}

// The order matters: the top bar must exist before the reward claim, build mode and the unboxing
// panel are handed it, and CreatePanels must run before the deliveries receive the unboxing
// presenter.
void ClubhouseHudPresenter::OnApplyView(ClubhouseHudView& view) {
  Model->IsBuildModeActive.Subscribe(_viewSubscriptions, [this](const auto&... args) { OnBuildModeChanged(args...); });
  if (_levelUpManager) _levelUpManager->SetPopUpAvailable(true);
  CreateTopBar(view);
  _rewardClaim->Attach(_topBar, &view.GetNode());
  CreateBuildMode(view);
  CreatePanels(view);
  _deliveries->FollowView(view, _unBoxingPresenter);
  Model->EnabledClubhouseFeatures.Subscribe(_viewSubscriptions, [this](ClubhouseFeatures features) {
    _canMoveCamera = HasFeature(features, ClubhouseFeatures::CameraMovement);
  });
  if (const auto world = World()) {
    if (const Ref<CameraController> camera = world->ClubhouseCameraController()) {
      camera->SetCameraMovableProperty(_canMoveCamera);
    }
    // Opens the gate that GameEventManager::ShowDialog polls through IsEventAvailable. A story
    // then closes it while its dialog is up and opens it again afterwards.
    world->SetEventAvailable(true);
  }
  _catalog->FollowView(view);
  _buttons->FollowView(view);
  _markers->FollowView();
  RegisterTaps();
  _sectionUnlock->FollowView(&view.GetNode());
  if (const auto levelUps = Engine::Core::DynamicInjection::TryResolve<Services::Friends::IFriendLevelUpService>()) {
    levelUps->ShowAvailableLevelUpPopUps();
  }
  _promotions->ShowWhenStoreIsReady();
}

// Undoes what OnApplyView started to follow, but disposes no presenter: build mode goes in
// OnViewDestroyed, and the top bar, compass and unboxing panel in OnDispose.
void ClubhouseHudPresenter::OnCloseView(ClubhouseHudView&) {
  UnregisterTaps();
  _viewSubscriptions.Renew();
  _markers->EndView();
  _sectionUnlock->EndView();
  _deliveries->EndView();
  _catalog->EndView();
  _buttons->EndView();
  if (_levelUpManager) _levelUpManager->SetPopUpAvailable(false);
}

// Build mode's panel is part of the HUD's view, which takes it along; its presenter goes once the view has.
void ClubhouseHudPresenter::OnViewDestroyed() {
  // The member is emptied before Dispose runs, so anything that asks for the swap menu during
  // disposal gets null instead of a presenter that is half gone.
  if (_buildModePresenter) std::exchange(_buildModePresenter, nullptr)->Dispose();
}

void ClubhouseHudPresenter::OnDispose() {
  _viewSubscriptions.Renew();
  _subscriptions.Renew();
  _markers->Dispose();
  _sectionUnlock->Dispose();
  _deliveries->Dispose();
  _catalog->Dispose();
  _promotions->Dispose();
  _buttons->Dispose();
  // These three are made only with a view, and the two panels only if the view has a place for
  // them, so each may be null. The top bar goes after the unboxing presenter, which was given it.
  if (_compassPresenter) _compassPresenter->Dispose();
  if (_unBoxingPresenter) _unBoxingPresenter->Dispose();
  if (_topBar) _topBar->Dispose();
}

// A tap that hits a lock or a box over a club item comes here rather than to build mode.
void ClubhouseHudPresenter::RegisterTaps() {
  constexpr int Priority = 1;
  // Kept in a member so that UnregisterTaps addresses the same input system that was registered
  // with. Without one, nothing is registered and the HUD takes no taps from the map.
  _inputSystem = Engine::Core::DynamicInjection::TryResolve<IInputSystem>();
  if (!_inputSystem) return;
  // The callbacks are members because unregistering passes the same ones again.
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
  // Makes a second call return at once.
  _inputSystem = nullptr;
}

void ClubhouseHudPresenter::OnSectionLockComponentsClicked(const Hits<ClubhouseSectionLockedComponent>& locks) {
  // Only the first hit counts; further locks under the same tap are ignored, as is a lock without
  // a section.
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
  // The bubble's centre is turned from screen to world coordinates now, while the bubble exists.
  // The callback below turns it back on each call, so if the camera pans in between, the result
  // moves with the map.
  const Vector2 world = centre.ScreenToWorld(centre.ScreenPosition());
  const std::shared_ptr<IWorldMapPresenter> map = World();
  const Ref<Node> container = map ? map->ClubhouseRewardsParent() : Ref<Node>();
  const Ref<ItemSpotView> spot = map ? map->GetItemSpotViewForId(reward->SectionType, reward->ItemSpotID) : nullptr;
  // The callbacks capture the container, the world point and the spot, not the bubble. Without a
  // container the origin is a default Vector2, and a spot that has no item view is simply not
  // punched.
  OnSectionRewardComponentClicked(
      reward, {this, [container, world] { return container ? container->WorldToScreen(world) : Vector2(); }},
      {this, [spot] {
         if (spot && spot->ItemView()) spot->ItemView()->PunchItemScale();
       }});
}

void ClubhouseHudPresenter::CreateTopBar(ClubhouseHudView& view) {
  _topBar = _container->Create<Generic::UI::TopBar::TopBarComponentPresenter>(
      view.TopBarView(), std::make_shared<Generic::UI::TopBar::TopBarComponentModel>());
  // Bound so that what this container creates from here on can resolve the top bar.
  _container->BindInstance(_topBar);
}

// A new build mode's presenter shows the swap menu's costs, and disposing it with the view takes the panel along.
void ClubhouseHudPresenter::CreateBuildMode(ClubhouseHudView& view) {
  auto model = std::make_shared<BuildModeModel>(Model->IsBuildModeActive, Model->EnabledClubhouseFeatures);
  _buildModePresenter = _container->Create<BuildModePresenter>(view.BuildModeView(), std::move(model), _topBar);
  // Ends with the view. The world is told of failed purchases too, with false.
  _buildModePresenter->ItemBought.Subscribe(_viewSubscriptions, [](bool success) {
    // A purchase that went through sends the truck.
    if (const auto world = World()) world->OnCatalogClosed(success);
  });
}

// Fills the bar for the current mode. In build mode the swap menu sets its own currencies, and the
// bar passed in is not touched here; otherwise, or if there is no swap menu yet, it gets the HUD's
// own.
void ClubhouseHudPresenter::SetTopBar(Generic::UI::TopBar::TopBarComponentPresenter& topBar) {
  const Ref<IItemSwapMenuPresenter> swapMenu = ItemSwapMenuPresenter();
  if (*Model->IsBuildModeActive && swapMenu) {
    swapMenu->SetTopBarCurrencies();
    return;
  }
  topBar.SetDisplayedCurrencies(HudCurrencies(), true);
}

void ClubhouseHudPresenter::OnActiveWindowChanged(Ref<IWindowController> window) {
  // Worked out only when the active window changes. The override is a plain bool, so setting it
  // has no effect here until the next change; while it is true, the bar stays hidden even if this
  // HUD becomes the active window.
  Model->IsBottomBarVisible = !Model->IsBottomBarNotVisibleOverride && window.Get() == this;
}

void ClubhouseHudPresenter::OnBuildModeChanged(bool active) {
  // Leaving build mode resets the currencies, while entering it does so only during the opening of
  // a delivery box. The top bar may be missing because OnApplyView subscribes this handler before
  // creating it.
  if ((active && !_deliveryItemsService->DeliveryBoxOpening) || !_topBar) return;
  _topBar->SetDisplayedCurrencies({}, true);
  SetTopBar(*_topBar);
}

void ClubhouseHudPresenter::CreatePanels(ClubhouseHudView& view) {
  // Both panels are optional in the view; a missing one leaves its presenter unset.
  if (view.CompassView()) {
    _compassPresenter = _container->Create<CompassPresenter>(
        view.CompassView(), std::make_shared<CompassModel>(Model->IsCompassActive, Model->IsBuildModeActive));
  }
  if (view.UnBoxingView()) {
    _unBoxingPresenter =
        _container->Create<UnBoxingPresenter>(view.UnBoxingView(), std::make_shared<UnBoxingModel>(), _topBar);
  }
}

void ClubhouseHudPresenter::OnConnectionLost(bool lost) {
  // The features are read at the moment of the loss and passed by value, so later changes to the
  // model don't alter what will be restored.
  if (lost) RestoreFeaturesAfterConnectionLoss(*Model->EnabledClubhouseFeatures);
}

// Whatever narrowed the features meanwhile may be gone with the connection, so the HUD gives them back.
Task<> ClubhouseHudPresenter::RestoreFeaturesAfterConnectionLoss(ClubhouseFeatures features) {
  // Waiting a frame lets other reactions to the loss run first, and the write then overrides them.
  // If All was enabled at the loss and a handler narrows it within that frame, All is back after
  // it.
  co_await NextFrame();
  Model->EnabledClubhouseFeatures = features;
}

// This and the refresh calls below need the helpers from OnInjected, but no view.
void ClubhouseHudPresenter::RefreshMissionsNotifyMarker() { _markers->RefreshMissions(); }

void ClubhouseHudPresenter::RefreshMailNotifyMarker() { _markers->RefreshMail(); }

void ClubhouseHudPresenter::MarkMailsAsViewed() { _markers->MarkMailsAsViewed(); }

void ClubhouseHudPresenter::RefreshLiveChat() { _markers->RefreshLiveChat(); }

void ClubhouseHudPresenter::RefreshFriendsNotifyMarker() { _markers->RefreshFriends(); }

void ClubhouseHudPresenter::FollowRegistrationBonus(ClubhouseHudView& view) { _buttons->FollowRegistrationBonus(view); }

void ClubhouseHudPresenter::OnSectionLockClicked(std::shared_ptr<PtdSectionEntity> section, Vector2 lockPosition) {
  _sectionUnlock->OnLockClicked(std::move(section), lockPosition);
}

// A box of an unlocked section belongs to build mode; one of a locked section offers to build it.
void ClubhouseHudPresenter::OnEmptySectionBoxClicked(const ClubhouseEmptySectionBox& box) {
  const auto& section = box.SectionEntity();
  // A box without a section is ignored, and so is one of an unlocked section while there is no
  // build mode presenter.
  if (!section) return;
  if (!*section->IsUnlocked()) {
    _sectionUnlock->OnLockedBoxClicked(box);
  } else if (_buildModePresenter) {
    _buildModePresenter->OnEmptyClubhouseBoxesClicked(box);
  }
}

void ClubhouseHudPresenter::TryOpenSectionUnlockDialog(std::shared_ptr<PtdSectionEntity> sectionEntity,
                                                       Vector2 originPosition) {
  _sectionUnlock->TryOpenDialog(std::move(sectionEntity), originPosition);
}

void ClubhouseHudPresenter::OnSectionRewardComponentClicked(
    std::shared_ptr<Services::Clubhouse::SectionRewardData> reward, Callback<Vector2()> origin, Action onParticleEmit) {
  // The origin is handed on as a callback, not as a point, so it can be asked again while the
  // claim runs. The emit action is empty if the caller gave none.
  _rewardClaim->Claim(std::move(reward), std::move(origin), std::move(onParticleEmit));
}

}  // namespace Plumtide::Scenes::Clubhouse
