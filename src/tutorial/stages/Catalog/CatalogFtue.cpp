/*
 * Leads the player from the prize vault through the purchase of one catalog item to the opening of
 * its delivery box. Before each part it asks the delivery and inventory services what has already
 * happened, so a player who comes back half-way skips what is done. `PlaySequence` handles the
 * vault and calls `TeachFirstItem`, which uses `BuyFirstItem` and `OpenDeliveryBox` as needed;
 * meanwhile the routines started by `HideUnUsedUi` hold back the rest of the clubhouse. The stage
 * is reported at the end of `PlaySequence`, whichever parts were played.
 */
#include "tutorial/stages/Catalog/CatalogFtue.h"

#include "clubhouse/ClubhouseSignals.h"
#include "clubhouse/IClubhouseUIMapper.h"
#include "clubhouse/buildmode/ItemSwapMenuView.h"
#include "clubhouse/catalog/ui/CatalogBook.h"
#include "clubhouse/catalog/ui/CatalogFilter.h"
#include "clubhouse/catalog/ui/CatalogItemComponent.h"
#include "clubhouse/catalog/ui/CatalogPagePool.h"
#include "clubhouse/catalog/ui/CatalogPopUp.h"
#include "clubhouse/catalog/ui/CatalogPopUpView.h"
#include "clubhouse/delivery/DeliveryComponents.h"
#include "clubhouse/delivery/IDeliveryItemsService.h"
#include "clubhouse/delivery/IDeliveryPresenter.h"
#include "clubhouse/hud/IClubhouseHudPresenter.h"
#include "clubhouse/hud/IClubhouseHudView.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "platform/animation/Tweens.h"
#include "platform/widgets/Button.h"
#include "platform/world/Camera.h"
#include "services/analytics/milestone/domain/FtueEventTypes.h"
#include "tutorial/IFtueManager.h"
#include "tutorial/stages/ClubhouseStageHud.h"
#include "ui/bag/IInventoryService.h"
#include "ui/effects/Effects.h"
#include "ui/topbar/TopBarComponentView.h"

using Plumtide::Scenes::Clubhouse::Signals::DeliveryBoxClicked;
using Plumtide::Scenes::Clubhouse::Signals::VaultClicked;
using Plumtide::Scenes::Clubhouse::Signals::VaultFinishedOpening;
using Plumtide::Scenes::Generic::UI::Effects::_2DEffects::FXGrayScale;

namespace Plumtide::Scenes::FTUE::Catalog::UI {
namespace {

using namespace Clubhouse;
using Clubhouse::Mapper::IClubhouseUIMapper;
using Engine::Tracking::Domain::FtueEventStepTypes;

constexpr int HandOrder = 300;
/// The hand on the open-catalog button points down at it.
constexpr float PointingDown = 270;

// Null if there is no pop-up or if it is of another view type, so callers can also use it to test
// whether the catalog is up.
Ref<CatalogPopUpView> CatalogPopUpOf(const IClubhouseUIMapper& mapper) {
  return dynamic_cast<CatalogPopUpView*>(mapper.CatalogPopUpView().Get());
}

// A button without children gives its own node, so the hand has a target either way.
Ref<Node> FirstChildOf(Button& button) {
  const auto children = button.GetNode().Children();
  return children.empty() ? Ref<Node>(&button.GetNode()) : children.front();
}

}  // namespace

void CatalogFtuePresenter::OnDispose() {
  ReconnectingFtuePresenter::OnDispose();
  // The subscribed lambda holds a bare `this`, so the subscription must not outlive the presenter.
  _clubhouseFeatureSubscription.End();
}

Ref<Node> CatalogFtuePresenter::HandParent() const {
  const auto hud = HudViewOf(*_clubhouseUiMapper);
  return hud ? hud->HudNode() : nullptr;
}

std::string CatalogFtuePresenter::AnalyticsCategory() const {
  return std::string(Engine::Tracking::Domain::FtueEventCategoryTypes::TutorialCatalog);
}

// Takes back any clubhouse feature that something else enables during the stage. The test for
// `None` keeps this method's own change from setting it off again.
void CatalogFtuePresenter::OnClubhouseEnabledFeaturesChanged(ClubhouseFeatures features) {
  if (features != ClubhouseFeatures::None) _clubhouseHudPresenter->SetClubhouseInteractable(ClubhouseFeatures::None);
}

// Looks at the regular items only and skips empty entries. The purchase loop takes a true result
// as proof that the purchase went through.
bool CatalogFtuePresenter::HasItemDelivered(std::int64_t itemId) const {
  return std::ranges::any_of(_deliveryItemsService->GetRegularItems(),
                             [itemId](const auto& item) { return item && item->Id == itemId; });
}

// Owned means that at least one instance is not `Locked`. No instances at all, or two locked ones,
// give true; one locked and one in another state give false.
bool CatalogFtuePresenter::IsNotOwned(std::int64_t itemId) const {
  return std::ranges::all_of(_inventoryService->GetItemEntitiesByClubItemId(itemId), [](const auto& instance) {
    return *instance->ItemState() == Services::Clubhouse::Catalog::Domain::ClubItemState::Locked;
  });
}

// Searches the pages of the first book only, passing over empty pages, empty items and items
// without data. Null if there is no pop-up, no book or no match.
Ref<CatalogItemComponent> CatalogFtuePresenter::GetItemComponentForClubItem(std::int64_t itemId) const {
  const Ref<CatalogPopUpView> popUp = CatalogPopUpOf(*_clubhouseUiMapper);
  if (!popUp || popUp->BookComponents().empty() || !popUp->BookComponents().front()) return nullptr;
  for (const Ref<CatalogPageComponent>& page : popUp->BookComponents().front()->PageComponents()) {
    if (!page) continue;
    for (const Ref<CatalogItemComponent>& item : page->ItemComponents()) {
      const auto data = item ? item->Data() : nullptr;
      if (data && data->CatalogItemData.ClubItemData->Id == itemId) return item;
    }
  }
  return nullptr;
}

// Starts one routine for each buy button other than that of `exception`, which is compared as a
// component, not by item id. The caller must therefore find the taught item first.
void CatalogFtuePresenter::KeepAllBuyButtonsDisabled(CatalogBookView& book,
                                                     const Ref<CatalogItemComponent>& exception) {
  for (const Ref<CatalogPageComponent>& page : book.PageComponents()) {
    if (!page) continue;
    for (const Ref<CatalogItemComponent>& item : page->ItemComponents()) {
      if (item && item != exception && item->BuyItemButton()) {
        StartRoutine(KeepCatalogButtonInactive(item->BuyItemButton()));
      }
    }
  }
}

// Switches the button off again whenever it comes on, since a single call would not last if the
// catalog refreshed its items. Ends when the button is gone.
Routine CatalogFtuePresenter::KeepCatalogButtonInactive(Ref<Button> button) {
  while (button) {
    button->SetInteractable(false);
    co_await WaitUntil([&] { return !button || button->IsInteractable(); });
  }
}

// Returns once the move has finished, or at once if the camera or the target is missing, so the
// sequence goes on without the move.
Routine CatalogFtuePresenter::MoveCameraToPosition(Ref<Node> target, Seconds time) {
  const Ref<Camera> camera = _worldMap->ClubhouseCamera();
  if (!camera || !target) co_return;
  co_await Tweens::Move(camera->GetNode(), target->Position(), time).Finished();
}

Routine CatalogFtuePresenter::HideUnUsedUi() {
  co_await WaitUntil([this] { return static_cast<bool>(HudViewOf(*_clubhouseUiMapper)); });
  const Ref<IClubhouseHudView> hud = HudViewOf(*_clubhouseUiMapper);
  _clubhouseFeatureSubscription.Renew();
  _clubhouseHudPresenter->EnabledClubhouseFeatures().Subscribe(
      _clubhouseFeatureSubscription,
      [this](ClubhouseFeatures features) { OnClubhouseEnabledFeaturesChanged(features); });
  // Hidden only for now: `PlaySequence` shows it again once the vault has been tapped, or straight
  // away if there is no vault.
  hud->TopBarView()->LevelButton->SetActive(false);
  for (Routine& keep : HideHudButTheBalances(*this, *hud)) StartRoutine(std::move(keep));
}

Routine CatalogFtuePresenter::PlaySequence() {
  co_await WaitUntil([this] { return static_cast<bool>(HudViewOf(*_clubhouseUiMapper)); });
  const Ref<IClubhouseHudView> hud = HudViewOf(*_clubhouseUiMapper);
  Generic::UI::TopBar::TopBarComponentView& topBar = *hud->TopBarView();
  const std::int64_t itemId = _inventoryService->GetItemIdByAssetName(FirstItemAssetName);

  // With a count of 0 the whole prize part is skipped, its dialog and events included, and the
  // sequence goes on to the catalog item.
  if (_deliveryItemsService->GetCurrentVaultCount() >= 1) {
    co_await TriggerDialog("CatalogFtue_1");
    SendDefaultAnalyticsEvent(std::string(FtueEventStepTypes::CatalogDialog1));
    _worldMap->DeliveryPresenter()->ShowVaultDelivery();
    co_await WaitForSignal<VaultClicked>();
    SendDefaultAnalyticsEvent(std::string(FtueEventStepTypes::CatalogTappedPrize));
    topBar.LevelButton->SetActive(true);
    topBar.LevelAnimator->SetTrigger("appear");
    DeleteHandPointer();
    co_await WaitForSignal<VaultFinishedOpening>();
    co_await Delay(1.5s);
  }
  // Needed for the path without a vault; after the vault part the button is already showing.
  topBar.LevelButton->SetActive(true);

  // An owned table set leaves nothing to teach.
  if (IsNotOwned(itemId)) co_await TeachFirstItem(itemId);
  // Reported before the view is destroyed, because that also ends this routine. An item that was
  // owned from the start leads here too.
  _ftueManager->NotifyCurrentStageCompleted();
  // Stops the keep routines, and this one after its step.
  View->DestroyObject(View->GetNode());
}

Routine CatalogFtuePresenter::TeachFirstItem(std::int64_t itemId) {
  const Ref<IClubhouseHudView> hud = HudViewOf(*_clubhouseUiMapper);
  // Bought but not yet unpacked: the catalog is skipped, and the camera and the truck lead
  // straight to the box.
  if (HasItemDelivered(itemId)) {
    co_await MoveCameraToPosition(&_worldMap->RegularBox()->GetNode(), 2s);
    _worldMap->DeliveryPresenter()->ShowDeliveryTruck();
  } else {
    co_await TriggerDialog("CatalogFtue_2");
    SendDefaultAnalyticsEvent(std::string(FtueEventStepTypes::CatalogDialog2));
    const Ref<Button> catalogButton = hud->CatalogButton();
    const Ref<FXGrayScale> fade = catalogButton->GetNode().GetComponent<FXGrayScale>();
    *fade->Alpha = 0;
    // The alpha is already 0 here, so the button does not show at full strength for a moment
    // before its half-second fade.
    catalogButton->SetActive(true);
    fade->FadeAlpha(1, 0.5s);
    // A catalog presenter that already exists means that the catalog has been opened, so no click
    // on its button is asked for.
    if (!_clubhouseHudPresenter->CatalogPresenter()) {
      co_await PointAtButtonAndWaitForClick(0.5s, &catalogButton->GetNode(), catalogButton->Clicked,
                                            WindowLayer::Screen, HandOrder);
    }

    // The pop-up's view may come later than the click, so it is fetched only once the mapper has
    // it.
    co_await WaitUntil([this] { return static_cast<bool>(CatalogPopUpOf(*_clubhouseUiMapper)); });
    const Ref<CatalogPopUpView> popUp = CatalogPopUpOf(*_clubhouseUiMapper);
    // Filters, carousel, arrows and closing are all taken away, which leaves the open button as
    // the only way on. The script closes the pop-up itself after the purchase.
    for (const Ref<CatalogBaseFilterItem>& selector : popUp->Filter()->SelectorItems()) {
      if (selector) selector->SetActive(false);
    }
    popUp->CarouselScroller()->SetInteractible(false);
    popUp->SetNotClosable();
    StartRoutine(KeepSceneObjectInactive(&popUp->LeftArrowButton()->GetNode()));
    StartRoutine(KeepSceneObjectInactive(&popUp->RightArrowButton()->GetNode()));
    co_await PointAtButtonAndWaitForClick(0.5s, &popUp->OpenCatalogButton()->GetNode(),
                                          popUp->OpenCatalogButtonClicked(), WindowLayer::PopUp, HandOrder,
                                          PointingDown);

    SendDefaultAnalyticsEvent(std::string(FtueEventStepTypes::CatalogTapCatalog));
    const Ref<CatalogBookView> book = _clubhouseHudPresenter->CatalogPresenter()->GetActiveBook()->BookView();
    book->SetBookNotInteractable();
    // Looked up before the buy buttons are held off, so that this item's button can be left out.
    const Ref<CatalogItemComponent> item = GetItemComponentForClubItem(itemId);
    KeepAllBuyButtonsDisabled(*book, item);
    // Without a cancel, a tap on the buy button can lead only to the confirm button that the hand
    // shows next.
    item->BuyCancelButton()->SetInteractable(false);
    catalogButton->SetActive(false);
    book->TurnPageRight();
    if (!HasItemDelivered(itemId)) co_await BuyFirstItem(itemId, item);

    SendDefaultAnalyticsEvent(std::string(FtueEventStepTypes::CatalogTapCatalogItem));
    // The item being listed as delivered is not enough to go on: the catalog stays open until
    // there is unclaimed mail as well.
    co_await WaitUntil([this] { return *_deliveryItemsService->UnclaimedMailCount() > 0; });
    popUp->CloseCatalog();
    co_await NextFrame();
  }

  // Asked again because the item may have been unpacked in the meantime; waiting for a click on
  // the box could then last forever.
  if (IsNotOwned(itemId)) co_await OpenDeliveryBox();
}

// Each turn of the loop is one attempt: buy, confirm, wait for the answer. A delivery ends the
// method, while a refusal starts again with the hand on the buy button. If the item is already
// delivered, nothing is asked of the player.
Routine CatalogFtuePresenter::BuyFirstItem(std::int64_t itemId, Ref<CatalogItemComponent> item) {
  const Ref<Button> buy = item->BuyItemButton();
  const Ref<Button> confirm = item->BuyConfirmButton();
  while (!HasItemDelivered(itemId)) {
    co_await PointAtButtonAndWaitForClick(1s, FirstChildOf(*buy), buy->Clicked, WindowLayer::PopUp, HandOrder);
    co_await PointAtButtonAndWaitForClick(1s, &confirm->GetNode(), confirm->Clicked, WindowLayer::PopUp, HandOrder);
    // Keeps the player from confirming a second time while the first answer is still out.
    RoutineHandle keepConfirmDisabled = StartRoutine(KeepButtonNotInteractable(confirm));
    // The confirmed item holds its buy button off until the catalog's answer, and lets it go again only if the
    // purchase was refused (or the locked room's question was declined). With the confirm button held off, and no
    // cancel and no close, the player would then be stuck in the catalog for good.
    const auto isRefused = [&] { return buy->IsInteractable(); };
    co_await WaitUntil([&] { return HasItemDelivered(itemId) || isRefused(); });
    if (HasItemDelivered(itemId)) co_return;
    // The hold is lifted before the button is switched on, as it would otherwise undo that; the
    // next attempt needs the button.
    keepConfirmDisabled.Stop();
    confirm->SetInteractable(true);
  }
}

// No hand is shown for the first step: the method just waits for the player to tap the box.
Routine CatalogFtuePresenter::OpenDeliveryBox() {
  co_await WaitForSignal<DeliveryBoxClicked>();
  SendDefaultAnalyticsEvent(std::string(FtueEventStepTypes::CatalogTapDeliveryBox));
  const Ref<ItemSwapMenuView> swapMenu = HudViewOf(*_clubhouseUiMapper)->ItemSwapMenu();
  const Ref<Button> showItems = swapMenu->ShowItemsButton();
  // Tests the whole hierarchy, because a button that is active itself stays invisible while a
  // parent is hidden.
  co_await WaitUntil([&] { return showItems->GetNode().IsActiveInHierarchy(); });
  co_await PointAtButtonAndWaitForClick(1s, FirstChildOf(*showItems), showItems->Clicked, WindowLayer::Screen,
                                        HandOrder);
  SendDefaultAnalyticsEvent(std::string(FtueEventStepTypes::CatalogTapShowItems));
  // The hand points at the confirm button, but the step ends on the menu's own done signal.
  co_await PointAtButtonAndWaitForClick(3s, &swapMenu->ConfirmButton()->GetNode(), swapMenu->DoneClicked(),
                                        WindowLayer::Screen, HandOrder);
  SendDefaultAnalyticsEvent(std::string(FtueEventStepTypes::CatalogTapContinue));
}

}  // namespace Plumtide::Scenes::FTUE::Catalog::UI
