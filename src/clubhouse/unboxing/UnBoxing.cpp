/*
 * Plays what follows the opening of a delivery box or vault: the camera moves there, currencies
 * fly to the top bar, a box's items are revealed, and a level-up pop-up may show. The click signal
 * comes first and takes a manual handle on the top bar; UnBoxRegularRewards or UnBoxVaultRewards
 * then runs its coroutine on the view, replacing one still running. The handle goes back once the
 * currencies have flown, or when opening fails or the presenter is disposed. Both routines block
 * the clubhouse at their start; the vault's frees it at the end, the box's only when there is no
 * swap menu.
 */
#include "clubhouse/unboxing/UnBoxing.h"

#include <algorithm>

#include "clubhouse/ClubhouseSignals.h"
#include "clubhouse/buildmode/IItemSwapMenuPresenter.h"
#include "clubhouse/delivery/DeliveryComponents.h"
#include "clubhouse/factory/IClubhouseFactory.h"
#include "clubhouse/hud/IClubhouseHudPresenter.h"
#include "clubhouse/map/CameraController.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "platform/animation/Tweens.h"
#include "platform/tasks/Waits.h"
#include "profile/levelup/ILevelUpManager.h"
#include "ui/factories/IClubItemFactory.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using Plumtide::Scenes::Clubhouse::Signals::DeliveryBoxClicked;
using Plumtide::Scenes::Clubhouse::Signals::DeliveryOpeningFailed;
using Plumtide::Scenes::Clubhouse::Signals::FinishedShowingNewItems;
using Plumtide::Scenes::Clubhouse::Signals::RegularBoxFinishedOpening;
using Plumtide::Scenes::Clubhouse::Signals::ShowDeliveryItemsClicked;
using Plumtide::Scenes::Clubhouse::Signals::VaultClicked;
using Plumtide::Scenes::Clubhouse::Signals::VaultFinishedOpening;
using Plumtide::Scenes::Clubhouse::UI::HUD::Own::Domain::ClubhouseFeatures;

namespace Plumtide::Scenes::Clubhouse {
namespace {

using Generic::UI::TopBar::Domain::TopBarCurrencyType;
using Services::Clubhouse::Catalog::Domain::ClubItemData;
using Services::Clubhouse::Delivery::DeliveryOpenData;
using Services::Clubhouse::Delivery::VaultOpenData;
using Services::Clubhouse::Delivery::Domain::DeliveryItemData;

// Serves as the length of the camera move and also as the waits after it, so changing it shifts
// the start of the rewards too.
constexpr Seconds CameraMoveTime = 500ms;
constexpr Seconds FlyInTime = 1.5s;
constexpr int FlyInSortingOrder = 50;
/// Without the swap menu, the items stay in view for a moment before they go to their sections' boxes.
constexpr Seconds ItemsShownTime = 1.5s;

}  // namespace

// The content jumps to the origin first and then moves to local zero, its resting place under its
// parent. Earlier tweens are killed so that two never drive the same position or alpha. The
// returned time lets the caller wait for the end.
Seconds UnboxClubItemComponentView::DoReveal(Vector2 screenOrigin) {
  const Seconds time = *_animateTime;
  Node& content = *_canvasGroup;
  content.SetScreenPosition(screenOrigin);
  _move.Kill();
  _fade.Kill();
  _move = Tweens::LocalMove(content, {0, 0}, time).SetEase(Ease::OutBack);
  _fade = Tweens::Fade(content, 1, time);
  return time;
}

// Items are created before the camera has moved, so they stay invisible until DoReveal fades them
// in.
void UnboxClubItemComponentView::Awake() { _canvasGroup->SetAlpha(0); }

void UnboxClubItemComponentView::OnModelApplied(const std::shared_ptr<ClubItemData>& item) {
  _clubItemFactory->GetSprite(item, {ModelSubscriptions, [this](Sprite sprite) {
                                       // An empty sprite leaves the image as it was.
                                       if (sprite) _clubItemImage->SetSprite(std::move(sprite));
                                     }});
}

void UnboxClubItemComponentView::OnDestroyEvent() {
  _move.Kill();
  _fade.Kill();
  ComponentView::OnDestroyEvent();
}

// The order matters: stopping after the start would end the new routine as well. A routine stopped
// here does not reach its remaining steps.
void UnBoxingView::RunExclusively(Routine routine) {
  StopAllRoutines();
  StartRoutine(std::move(routine));
}

UnBoxingPresenter::UnBoxingPresenter(Ref<UnBoxingView> view, std::shared_ptr<UnBoxingModel> model,
                                     std::shared_ptr<Generic::UI::TopBar::TopBarComponentPresenter> topBar)
    : PanelPresenter(std::move(view), std::move(model)), _topBar(std::move(topBar)) {}

void UnBoxingPresenter::OnInjected() {
  _signalSubscriber->Subscribe<DeliveryBoxClicked>(_subscriptions, [this](const auto&) { OnDeliveryBoxClicked(); });
  _signalSubscriber->Subscribe<VaultClicked>(_subscriptions, [this](const auto&) { OnVaultClicked(); });
  _signalSubscriber->Subscribe<ShowDeliveryItemsClicked>(_subscriptions, [this](const auto&) { OnShowItemsClicked(); });
  _signalSubscriber->Subscribe<DeliveryOpeningFailed>(_subscriptions, [this](const auto&) { OnOpeningFailed(); });
}

void UnBoxingPresenter::OnDispose() {
  _subscriptions.Renew();
  ReturnTopBarHandle();
}

void UnBoxingPresenter::UnBoxRegularRewards(DeliveryOpenData data) {
  if (View) View->RunExclusively(DoUnBoxRegularRewards(std::move(data)));
}

void UnBoxingPresenter::UnBoxVaultRewards(VaultOpenData data) {
  if (View) View->RunExclusively(DoUnBoxVaultRewards(data));
}

// The gained currencies are held back in the top bar until they fly in from the box.
void UnBoxingPresenter::OnDeliveryBoxClicked() {
  // A handle already held is kept. Taking a second one would overwrite the first, which could then
  // no longer be returned.
  if (_topBarHandle == 0 && _topBar) _topBarHandle = _topBar->GetManualOperationHandle();
  _worldMapPresenter->SetEventAvailable(false);
}

void UnBoxingPresenter::OnVaultClicked() { OnDeliveryBoxClicked(); }

void UnBoxingPresenter::OnShowItemsClicked() {
  for (const Ref<UnboxClubItemComponentView>& view : _itemViews) {
    if (view) view->GetNode().Destroy();
  }
  _itemViews.clear();
}

// The stopped routine can't reach the return at the end of AnimateCurrencies, so the handle is
// given back here.
void UnBoxingPresenter::OnOpeningFailed() {
  if (View) View->Stop();
  ReturnTopBarHandle();
}

// Zero means no handle, and resetting to it makes repeated calls harmless: the routine, a failure
// and the disposal may all come through here.
void UnBoxingPresenter::ReturnTopBarHandle() {
  if (_topBarHandle != 0 && _topBar) _topBar->ReturnManualOperationHandle(_topBarHandle);
  _topBarHandle = 0;
}

Routine UnBoxingPresenter::DoUnBoxRegularRewards(DeliveryOpenData data) {
  if (_levelUpManager) _levelUpManager->SetPopUpAvailable(false);
  _hudPresenter->SetClubhouseInteractable(ClubhouseFeatures::None);

  std::vector<std::shared_ptr<DeliveryItemData>> items = data.ChangedItems;
  // Groups the items by section, and the stable sort keeps the delivered order within one. Entries
  // that are null or have no club item get the key 0 instead of being dereferenced.
  std::ranges::stable_sort(items, {},
                           [](const auto& item) { return item && item->ClubItem ? item->ClubItem->SectionType : 0; });
  // Removes the views of an earlier opening before new ones are added to the same list.
  OnShowItemsClicked();
  // A negative limit becomes 0 before the cast, which would otherwise turn it into a huge unsigned
  // number. With a limit of 30, 34 items give 30 entries to show and 5 items give 5.
  const auto shown = std::min<std::size_t>(items.size(), static_cast<std::size_t>(std::max(View->MaxItemShowing(), 0)));
  for (std::size_t i = 0; i < shown; ++i) {
    if (items[i] && items[i]->ClubItem) CreateItemView(items[i]->ClubItem);
  }

  const Ref<Node> box = Origin(false);
  if (const Ref<CameraController> camera = _worldMapPresenter->ClubhouseCameraController(); camera && box) {
    camera->MoveCameraToPosition(box->Position(), CameraMoveTime);
  }
  co_await Delay(CameraMoveTime);
  // Measured only after the camera's move time, since the box's place on the screen shifts while
  // the camera moves.
  const Vector2 origin = ScreenPositionOf(box);
  co_await Delay(CameraMoveTime);
  co_await AnimateCurrencies(origin);
  // Views that come while the walk goes on are revealed too.
  for (std::size_t i = 0; i < _itemViews.size(); ++i) {
    // The list can grow or be cleared during the waits. The index and the size read anew on each
    // pass cope with both, where iterators would be invalidated.
    if (!_itemViews[i]) continue;
    // Waiting out each reveal makes the items appear one after another: four at the default 350 ms
    // take 1.4 s. The origin is measured again for each.
    co_await Delay(_itemViews[i]->DoReveal(ScreenPositionOf(box)));
  }
  co_await ShowLevelUpPopUp();

  _signalSender->SendEmpty<RegularBoxFinishedOpening>();
  // Build mode walks through the new items, and gives the clubhouse back after the last.
  if (const Ref<IItemSwapMenuPresenter> menu = _hudPresenter->ItemSwapMenuPresenter()) {
    // The menu gets the whole sorted list, including items beyond the number shown in the row.
    menu->EnableShowItemsButton(items);
    co_return;
  }
  // Without build mode they go to their sections' boxes of unplaced furniture.
  co_await Delay(ItemsShownTime);
  // This presenter subscribes to the same signal, so sending it also destroys the item views.
  _signalSender->SendEmpty<ShowDeliveryItemsClicked>();
  _worldMapPresenter->SetEventAvailable(true);
  _hudPresenter->SetClubhouseInteractable(ClubhouseFeatures::All);
  _signalSender->SendEmpty<FinishedShowingNewItems>();
}

Routine UnBoxingPresenter::DoUnBoxVaultRewards(VaultOpenData data) {
  (void)data;  // The top bar holds what the vault has brought.
  if (_levelUpManager) _levelUpManager->SetPopUpAvailable(false);
  _hudPresenter->SetClubhouseInteractable(ClubhouseFeatures::None);
  // The vault's node stands where it has landed.
  const Ref<Node> target = Origin(true);
  if (const Ref<CameraController> camera = _worldMapPresenter->ClubhouseCameraController(); camera && target) {
    camera->MoveCameraToPosition(target->Position(), CameraMoveTime);
  }
  co_await Delay(CameraMoveTime);
  co_await AnimateCurrencies(ScreenPositionOf(target));
  co_await Delay(1s);
  co_await ShowLevelUpPopUp();
  _worldMapPresenter->SetEventAvailable(true);
  _hudPresenter->SetClubhouseInteractable(ClubhouseFeatures::All);
  _signalSender->SendEmpty<VaultFinishedOpening>();
}

Task<> UnBoxingPresenter::CreateItemView(std::shared_ptr<ClubItemData> item) {
  const Ref<UnboxClubItemComponentView> view =
      co_await _clubhouseFactory->CreateUnboxingItem(View->ClubItemContainer());
  // Without a view the item is left out of the row. Views join the list as their creation
  // finishes, which need not be the order of the items.
  if (!view) co_return;
  view->ApplyModel(std::move(item));
  _itemViews.push_back(view);
}

Routine UnBoxingPresenter::AnimateCurrencies(Vector2 screenOrigin) {
  // The local shared pointer keeps the top bar's presenter alive while this coroutine is
  // suspended.
  const std::shared_ptr<Generic::UI::TopBar::TopBarComponentPresenter> topBar = _topBar;
  if (topBar && View) {
    const Vector2 origin = View->GetNode().ScreenToWorld(screenOrigin);
    for (const TopBarCurrencyType currency :
         {TopBarCurrencyType::Experience, TopBarCurrencyType::Coins, TopBarCurrencyType::Diamonds}) {
      const Seconds time =
          topBar->AnimateCurrency(currency, origin, WindowLayer::Screen, {}, FlyInSortingOrder, FlyInTime);
      // The currencies fly in turn, not together. If a flight reports 1.5 s, the next starts after
      // 1.8 s.
      co_await Delay(time + ExtraWaitPerCurrency);
    }
  }
  ReturnTopBarHandle();
}

Routine UnBoxingPresenter::ShowLevelUpPopUp() {
  const std::shared_ptr<Generic::UI::TopBar::TopBarComponentPresenter> topBar = _topBar;
  // A top bar disposed during the wait ends it, so the routine can't hang on an animation that no
  // longer finishes.
  if (topBar) co_await WaitWhile([topBar] { return !topBar->IsDisposed() && topBar->IsAnimating(); });
  if (!_levelUpManager) co_return;
  // Lifts the block set at the start of the routine, only now that the currencies have landed. The
  // wait below passes at once if the state is None.
  _levelUpManager->SetPopUpAvailable(true);
  co_await WaitUntil([this] { return _levelUpManager->State() == CV::Framework::LevelUpUI::LevelUpPopUpState::None; });
}

Ref<Node> UnBoxingPresenter::Origin(bool vault) const {
  if (vault) {
    const Ref<DeliveryVault> found = _worldMapPresenter->Vault();
    return found ? Ref<Node>(&found->GetNode()) : nullptr;
  }
  const Ref<DeliveryBox> found = _worldMapPresenter->RegularBox();
  return found ? Ref<Node>(&found->GetNode()) : nullptr;
}

// Falls back step by step: without a node, the view's own position, or zero if the view is gone
// too; without a camera, the node's own screen position.
Vector2 UnBoxingPresenter::ScreenPositionOf(const Ref<Node>& node) const {
  const Ref<CameraController> camera = _worldMapPresenter->ClubhouseCameraController();
  if (!node) return View ? View->GetNode().ScreenPosition() : Vector2();
  return camera ? camera->GetPixelPositionForWorldPosition(node->Position()) : node->ScreenPosition();
}

}  // namespace Plumtide::Scenes::Clubhouse
