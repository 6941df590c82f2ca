/*
 * Leads the player through a delivery's items, one for each press of done. EnableShowItemsButton
 * fills the shared model and shows the button, whose click starts the walk at index 0;
 * OnShowingDoneClicked moves the index on and, after the last item, closes the menu. Each step
 * either selects the item's spot and fades it in, or leaves the item to the section fly-in. The
 * position is kept in the model, not here, and FollowView has to run before the button's click can
 * be heard.
 */
#include "clubhouse/buildmode/swapmenu/DeliveredItemsWalk.h"

#include "clubhouse/ClubhouseSignals.h"
#include "clubhouse/buildmode/IItemSwapMenuManager.h"
#include "clubhouse/buildmode/swapmenu/SectionFlyIn.h"
#include "clubhouse/buildmode/swapmenu/SpotCommit.h"
#include "clubhouse/buildmode/swapmenu/SpotSelection.h"
#include "clubhouse/delivery/IDeliveryItemsService.h"
#include "clubhouse/hud/IClubhouseHudPresenter.h"
#include "clubhouse/sections/IClubHouseService.h"
#include "clubhouse/sfx/ClubhouseAudioSignals.h"
#include "clubhouse/world/ClubItemView.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "clubhouse/world/ItemSpot.h"
#include "ui/events/GameEventSignal.h"

using Plumtide::Scenes::Clubhouse::Signals::FinishedShowingNewItems;
using Plumtide::Scenes::Clubhouse::Signals::ShowDeliveryItemsClicked;
using Plumtide::Scenes::Clubhouse::UI::HUD::Own::Domain::ClubhouseFeatures;
using Plumtide::Scenes::Generic::GameEvents::ItemObtainedEvent;

namespace Plumtide::Scenes::Clubhouse {
namespace {

using Services::Clubhouse::Catalog::Domain::ClubItemData;
namespace BuildModeAudio = Signals::Audio::BuildMode;

constexpr Color Untinted{1, 1, 1, 1};

}  // namespace

void DeliveredItemsWalk::FollowView(ItemSwapMenuView& view) {
  view.ShowItemsClicked().Subscribe(_viewSubscriptions, [this] { ViewOnShowItemsClicked(); });
}

void DeliveredItemsWalk::EnableShowItemsButton(
    std::vector<std::shared_ptr<Services::Clubhouse::Delivery::Domain::DeliveryItemData>> deliveredItems) {
  // The list goes in before IsActive is switched on, so whoever reacts to that already finds the
  // new delivery.
  _model->ClubItemShowData = _itemSwapMenuManager->GetShowDataFromDeliveryData(deliveredItems);
  _model->CurrentMenuData = nullptr;
  _model->IsActive = true;
  _model->CurrentMenuState = SwapMenuState::ItemShowing;
  _model->CanSwitchItemSpots = false;
  if (!_view) return;
  _view->ConfirmButton()->SetActive(false);
  _view->DenyButton()->SetActive(false);
  _view->ShowItemsButton()->SetActive(true);
  _view->LocationText()->SetTextKey(LocalizationKeyDelivery);
  _view->LocationImage()->SetSprite(_view->DeliverySprite());
  // The graphics may still carry the colour of the section shown last; plain white takes it off.
  for (const Ref<Node>& graphic : _view->ColorableGraphics()) {
    if (graphic) graphic->SetTint(Untinted);
  }
}

void DeliveredItemsWalk::ViewOnShowItemsClicked() {
  if (_view) {
    _view->ShowItemsButton()->SetActive(false);
    _view->ConfirmButton()->SetActive(true);
  }
  _signalSender->SendEmpty<ShowDeliveryItemsClicked>();
  StartShowingNewItems();
}

void DeliveredItemsWalk::StartShowingNewItems() {
  _model->CurrentMenuState = SwapMenuState::ItemShowing;
  // Forced, because the index may already be 0: a walk through a single item never moves it, and
  // the next walk must still be announced.
  _model->CurrentItemShowDataIndex.SetAndForceNotify(0);
  ShowMenuForCurrentShowData();
}

Task<> DeliveredItemsWalk::ShowMenuForCurrentShowData() {
  const int index = *_model->CurrentItemShowDataIndex;
  if (index < 0 || index >= static_cast<int>(_model->ClubItemShowData.size())) {
    // Nothing of the delivery is among what the player owns: there is nothing to walk through.
    co_await _commit->CloseMenu();
    FinishShowingNewItems();
    co_return;
  }
  // A copy, as the model's list can be replaced by another delivery while the spot is being
  // selected.
  const ClubItemShowData showData = _model->ClubItemShowData[index];
  if (showData.ShowTarget == ShowTargetType::ItemSpot) {
    co_await ShowOnSpot(showData);
  } else {
    _flyIn->ShowInSection(showData);
  }
}

// The menu is limited to the new item and what stood there before. If A gave way to B, the list is
// {A, B}; if the spot was empty, with a previous id of 0, it is {null, B}, where null is the empty
// choice; with no previous entity it is {B}. When no spot holds the instance, spot and section are
// passed on as null.
Task<> DeliveredItemsWalk::ShowOnSpot(ClubItemShowData showData) {
  std::vector<std::shared_ptr<ClubItemData>> limitation{showData.NewItem->Data};
  const auto spotEntity = _clubHouseService->Model().FindItemSpotWithItemInstance(showData.NewItem->InstanceId);
  Ref<ItemSpotView> spot;
  Ref<CustomizableSectionView> section;
  if (spotEntity) {
    if (const auto& previous = spotEntity->PreviousClubItemEntity) {
      limitation.insert(limitation.begin(), previous->InstanceId < 1 ? nullptr : previous->Data);
    }
    spot = _worldMapPresenter->GetItemSpotViewByEntity(*spotEntity, section);
  }
  Tween move = co_await _selection->TrySelectItemSpot(spot, section, limitation, SwapMenuState::ItemShowing);
  if (!*_model->IsActive) {
    // The spot could not be selected, as when the commit of the one before failed: build mode has ended, and the
    // clubhouse is handed back as at the end of the walk.
    FinishShowingNewItems();
    co_return;
  }
  // The fade hangs on the end of the camera move, so without a running move the item is left as it
  // stands.
  if (move.IsActive() && spot) FadeInOnSpot(std::move(move), spot);
}

void DeliveredItemsWalk::FadeInOnSpot(Tween move, Ref<ItemSpotView> spot) {
  // The spot is brought up to date first and then made invisible, so that the item is not seen
  // before the camera arrives.
  spot->HardUpdate();
  spot->SetAlpha(0);
  // Shared by both callbacks, because a tween can be killed after it has completed. Without the
  // flag, such a kill would set the alpha to 1 in the middle of the fade.
  const auto completed = std::make_shared<bool>(false);
  move.OnComplete({this, [this, spot, completed] {
                     *completed = true;
                     if (!spot) return;
                     spot->TweenAlpha(0, 1, FadeInTime);
                     if (const Ref<ClubItemView> item = spot->ItemView()) {
                       item->CreatePlacementEffect();
                       _signalSender->SendEmpty<BuildModeAudio::ClubhouseNewItemPlaced>();
                     }
                   }});
  // A move cut short never starts the fade, so the item is made visible here; otherwise it would
  // stay at alpha 0.
  move.OnKill({this, [spot, completed] {
                 if (!*completed && spot) spot->SetAlpha(1);
               }});
}

Task<> DeliveredItemsWalk::OnShowingDoneClicked() {
  // Comes before the next step, so that the current item is in its box before another flight can
  // take the place of the running one.
  _flyIn->LandRunningFlight();
  const int index = *_model->CurrentItemShowDataIndex;
  // The size is cast before 1 is taken off, so an empty list gives -1 and not a huge unsigned
  // number. With three items, done at index 0 or 1 moves on, and done at index 2 ends the walk.
  if (index < static_cast<int>(_model->ClubItemShowData.size()) - 1) {
    _model->CurrentItemShowDataIndex = index + 1;
    ShowMenuForCurrentShowData();
    _signalSender->SendEmpty<BuildModeAudio::ItemSwapMenuDoneClicked>();
    co_return;
  }
  co_await _commit->CloseMenu();
  FinishShowingNewItems();
}

// Reached from the last done, from an empty delivery and from a failed selection. It reports each
// item in the list as obtained, including those that a walk ended early did not get to, and only
// then says that the showing is finished.
void DeliveredItemsWalk::FinishShowingNewItems() {
  _worldMapPresenter->SetEventAvailable(true);
  _clubhouseHudPresenter->SetClubhouseInteractable(ClubhouseFeatures::All);
  for (const ClubItemShowData& shown : _model->ClubItemShowData) {
    ItemObtainedEvent obtained;
    obtained.ItemAssetName = shown.NewItem->Data->AssetName;
    _signalSender->Send(obtained);
  }
  _signalSender->SendEmpty<FinishedShowingNewItems>();
  _signalSender->SendEmpty<BuildModeAudio::ItemSwapMenuDoneClicked>();
}

}  // namespace Plumtide::Scenes::Clubhouse
