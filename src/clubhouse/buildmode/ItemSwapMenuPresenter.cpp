#include "clubhouse/buildmode/ItemSwapMenuPresenter.h"

#include <algorithm>
#include <cctype>

#include "clubhouse/ClubhouseSignals.h"
#include "clubhouse/buildmode/IItemSwapMenuManager.h"
#include "clubhouse/catalog/ICatalogProxy.h"
#include "clubhouse/catalog/ICatalogService.h"
#include "clubhouse/delivery/IDeliveryItemsService.h"
#include "clubhouse/hud/IClubhouseHudPresenter.h"
#include "clubhouse/hud/SectionComponents.h"
#include "clubhouse/map/CameraController.h"
#include "clubhouse/sections/IClubHouseService.h"
#include "clubhouse/sfx/ClubhouseAudioSignals.h"
#include "clubhouse/utility/UtilityItemBubble.h"
#include "clubhouse/world/ClubItemView.h"
#include "clubhouse/world/CustomizableSection.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "clubhouse/world/ItemSpot.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/tasks/Waits.h"
#include "shop/ShopSignals.h"
#include "ui/bag/InventoryDtos.h"
#include "ui/events/GameEventSignal.h"
#include "ui/factories/IClubItemFactory.h"
#include "ui/factories/IGenericUiFactory.h"
#include "ui/particles/ParticleEmitSettings.h"
#include "ui/particles/TargetedParticleEmitter.h"
#include "ui/toasts/ErrorToastData.h"
#include "ui/toasts/IToastManager.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using Plumtide::Scenes::Clubhouse::Signals::FinishedShowingNewItems;
using Plumtide::Scenes::Clubhouse::Signals::ShowDeliveryItemsClicked;
using Plumtide::Scenes::Clubhouse::UI::HUD::Own::Domain::ClubhouseFeatures;
using Plumtide::Scenes::Generic::GameEvents::ItemObtainedEvent;
using Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::TargetedParticleEmitter;
using Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::
    PositionParticleEmitSettings;
using Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::Domain::
    RewardParticleType;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyData;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::Clubhouse {
namespace {

using Services::Clubhouse::Catalog::Domain::ClubItemData;
using Services::Clubhouse::Catalog::Domain::ClubItemEntity;
using Status = CV::Framework::Customization::InventoryPart::DataPart::GameItemDto::StatusType;
namespace BuildModeAudio = Signals::Audio::BuildMode;

constexpr Color White{1, 1, 1, 1};
constexpr int FlyInSortingOrder = 50;

/// Two choices are the same instance, or both the empty choice.
bool IsSameChoice(const std::shared_ptr<ClubItemEntity>& left, const std::shared_ptr<ClubItemEntity>& right) {
  if (!left || !right) return !left && !right;
  return left->InstanceId == right->InstanceId;
}

/// Asset names in the order that a player reads them: letters alike whatever their case, then as written.
bool AssetNameLess(const std::shared_ptr<ClubItemData>& left, const std::shared_ptr<ClubItemData>& right) {
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  const std::string& a = left->AssetName;
  const std::string& b = right->AssetName;
  const bool less = std::ranges::lexicographical_compare(a, b, {}, lower, lower);
  const bool greater = std::ranges::lexicographical_compare(b, a, {}, lower, lower);
  return less || (!greater && a < b);
}

}  // namespace

ItemSwapMenuPresenter::ItemSwapMenuPresenter(Ref<ItemSwapMenuView> view, std::shared_ptr<ItemSwapMenuModel> model,
                                             std::shared_ptr<Generic::UI::TopBar::TopBarComponentPresenter> topBar)
    : PanelPresenter(std::move(view), std::move(model)), _topBar(std::move(topBar)) {}

void ItemSwapMenuPresenter::OnApplyView(ItemSwapMenuView& view) {
  view.LeftArrowClicked().Subscribe(_viewSubscriptions, [this] { ViewOnLeftArrowClicked(); });
  view.RightArrowClicked().Subscribe(_viewSubscriptions, [this] { ViewOnRightArrowClicked(); });
  view.DoneClicked().Subscribe(_viewSubscriptions, [this] { ViewOnDoneClicked(); });
  view.DenyClicked().Subscribe(_viewSubscriptions, [this] { ViewOnDenyClicked(); });
  view.ShowItemsClicked().Subscribe(_viewSubscriptions, [this] { ViewOnShowItemsClicked(); });
  view.ItemClicked.Subscribe(_viewSubscriptions, [this](int index) { ViewOnMenuItemClicked(index); });
  view.ItemBuyClicked.Subscribe(_viewSubscriptions, [this](const SwapMenuEntry& entry) { OnItemBuyClicked(entry); });
  Model->CurrentSectionView.Subscribe(_viewSubscriptions, [this](const Ref<CustomizableSectionView>& section) {
    OnSelectedSectionViewChanged(section);
  });
  Model->CurrentItemSpotView.Subscribe(_viewSubscriptions,
                                       [this](const Ref<ItemSpotView>& spot) { OnSelectedItemSpotChanged(spot); });
}

void ItemSwapMenuPresenter::OnDispose() {
  _viewSubscriptions.End();
  if (_runningEmitter) _runningEmitter->KillAnimation(false);
}

Task<> ItemSwapMenuPresenter::CloseMenu() {
  if (!*Model->IsActive) co_return;
  Model->IsActive = false;
  co_await DeselectCurrentItemSpot();
  // A commit that fails while the menu closes changes nothing more.
  if (Model) Model->Clear();
}

Task<Tween> ItemSwapMenuPresenter::TrySelectItemSpot(Ref<ItemSpotView> spotView,
                                                     Ref<CustomizableSectionView> sectionView,
                                                     ItemLimitation limitation, SwapMenuState state) {
  Model->CurrentMenuState = state;
  bool committed = true;
  if (*Model->CurrentMenuData) {
    if (spotView && spotView == *Model->CurrentItemSpotView) co_return MoveCameraToSpot(*spotView);
    committed = co_await DeselectCurrentItemSpot();
  }
  const bool selectable = spotView && spotView->Entity() && sectionView &&
                          (state != SwapMenuState::ItemSpot || _itemSwapMenuManager->CanSelectSpot(spotView));
  if (!committed || !selectable) {
    Model->IsActive = false;
    Model->Clear();
    co_return Tween{};
  }

  const auto candidates = CandidatesFor(*spotView, limitation);
  if (*Model->CurrentMenuState == SwapMenuState::ItemSpot && sectionView != *Model->CurrentSectionView) {
    Ref<CustomizableSectionView> nextSection;
    const Ref<ItemSpotView> next =
        _itemSwapMenuManager->FindNextSelectableSpot(spotView, sectionView, true, nextSection);
    Model->CanSwitchItemSpots = next && next != spotView;
  }
  const Tween move = MoveCameraToSpot(*spotView);
  Model->CurrentItemSpotView = spotView;
  Model->CurrentSectionView = sectionView;

  const std::shared_ptr<ClubItemEntity> onSpot = *spotView->Entity()->ItemEntity();
  int selectedIndex = 0;
  Model->CurrentMenuData = _itemSwapMenuManager->GetSwapMenuData(candidates, onSpot, selectedIndex);
  const auto& entries = (*Model->CurrentMenuData)->PossibleItems;
  const bool isItem = selectedIndex < static_cast<int>(entries.size()) && entries[selectedIndex] != nullptr;
  Model->InitialItem = isItem ? onSpot : nullptr;
  Model->LastValidItem = Model->InitialItem;
  SetCurrentSelectedItem(selectedIndex, true);
  Model->IsActive = true;
  co_return move;
}

std::vector<std::shared_ptr<ClubItemData>> ItemSwapMenuPresenter::CandidatesFor(
    const ItemSpotView& spotView, const ItemLimitation& limitation) const {
  std::vector<std::shared_ptr<ClubItemData>> placeable = spotView.Entity()->ItemSpotData->PlacableItems();
  // A secret item shows only once the player has one.
  std::erase_if(placeable, [this](const std::shared_ptr<ClubItemData>& item) {
    return static_cast<Status>(item->Status) == Status::Secret &&
           _inventoryService->GetItemEntitiesByClubItemId(item->Id).empty();
  });
  std::ranges::stable_sort(placeable, AssetNameLess);

  std::vector<std::shared_ptr<ClubItemData>> candidates{nullptr};
  candidates.insert(candidates.end(), placeable.begin(), placeable.end());
  if (limitation) {
    std::erase_if(candidates, [&](const std::shared_ptr<ClubItemData>& item) {
      return std::ranges::none_of(*limitation, [&](const std::shared_ptr<ClubItemData>& allowed) {
        return item ? allowed && allowed->Id == item->Id : !allowed;
      });
    });
  }
  return candidates;
}

Tween ItemSwapMenuPresenter::MoveCameraToSpot(const ItemSpotView& spotView) {
  const Ref<CameraController> camera = _worldMapPresenter->ClubhouseCameraController();
  if (!camera) return {};
  return camera->MoveCameraToPosition(spotView.GetNode().Position(), CameraMoveTime);
}

void ItemSwapMenuPresenter::SetCurrentSelectedItem(int index, bool forceNotify) {
  if (forceNotify) {
    Model->CurrentSelectedItemIndex.SetAndForceNotify(index);
  } else {
    Model->CurrentSelectedItemIndex = index;
  }
  SetTopBarCurrencies();
  // An item that the player does not own is only previewed; what will be committed stays as it was.
  const SwapMenuEntry entry = Model->CurrentSelectedItem();
  if (!entry || entry->State != SwapMenuItemState::Locked)
    Model->LastValidItem = entry ? entry->ClubItemEntity : nullptr;
}

void ItemSwapMenuPresenter::SetTopBarCurrencies() {
  if (!_topBar || !Model) return;
  std::vector<CurrencyType> currencies;
  const SwapMenuEntry entry = Model->CurrentSelectedItem();
  const auto catalog = entry ? entry->CatalogItemEntity : nullptr;
  if (catalog && catalog->IsBuyable() && !*catalog->IsCompleted()) {
    for (const CurrencyData& cost : catalog->CatalogItemData.Costs) currencies.push_back(cost.CurrencyId);
  }
  _topBar->SetDisplayedCurrencies(currencies, true);
}

void ItemSwapMenuPresenter::ViewOnMenuItemClicked(int index) {
  const Ref<ItemSpotView> spot = *Model->CurrentItemSpotView;
  if (!spot || index == *Model->CurrentSelectedItemIndex) return;
  SetCurrentSelectedItem(index, false);
  const SwapMenuEntry entry = Model->CurrentSelectedItem();
  if (entry) {
    _signalSender->SendEmpty<BuildModeAudio::ClubItemSwapped>();
    PreviewOnSpot(spot, entry->ClubItemEntity, entry->LimitedByLevel);
  } else {
    _signalSender->SendEmpty<BuildModeAudio::ClubItemRemoved>();
    if (!PlaceShadowIfNecessary(spot, true)) PreviewOnSpot(spot, spot->Entity()->GetDefaultItemData(), false);
  }
  if (const Ref<CustomizableSectionView> section = *Model->CurrentSectionView) {
    for (const Ref<ItemSpotView>& other : section->ItemSpotViews()) {
      if (other && other != spot && !PlaceShadowIfNecessary(other, true)) other->HardUpdate();
    }
  }
}

void ItemSwapMenuPresenter::PreviewOnSpot(const Ref<ItemSpotView>& spotView, std::shared_ptr<ClubItemEntity> entity,
                                          bool isLimitedByLevel) {
  const Color locked = View ? View->LockedItemColor() : White;
  _itemSwapMenuManager->CreateClubItem(spotView, std::move(entity),
                                       {this, [isLimitedByLevel, locked](Ref<ClubItemView> view) {
                                          if (!view) return;
                                          view->SetColor(isLimitedByLevel ? locked : White, isLimitedByLevel);
                                        }});
}

bool ItemSwapMenuPresenter::PlaceShadowIfNecessary(const Ref<ItemSpotView>& spotView, bool considerChangedItems) {
  const auto entity = spotView ? spotView->Entity() : nullptr;
  if (!entity) return false;
  const Ref<ItemSpotView> selected = *Model->CurrentItemSpotView;
  const std::shared_ptr<ClubItemEntity> current = *entity->ItemEntity();
  const bool qualifies = spotView == selected ? entity->ItemSpotData->DefaultItem.empty() &&
                                                    (considerChangedItems || current->InstanceId < 1)
                                              : current->Data->AssetName.empty();
  if (!qualifies) return false;

  auto candidates = _inventoryService->GetItemEntitiesForItemSpot(entity->SpotId(), entity->ItemSpotData->SectionType);
  std::erase_if(candidates, [&](const std::shared_ptr<ClubItemEntity>& item) {
    return *item->ItemState() == Services::Clubhouse::Catalog::Domain::ClubItemState::Placed ||
           (considerChangedItems && Model->LastValidItem && item->InstanceId == Model->LastValidItem->InstanceId);
  });
  // The item that was taken off the selected spot shows as a shadow where it could go.
  if (considerChangedItems && selected && selected->Entity()) {
    const std::shared_ptr<ClubItemEntity> onSelected = *selected->Entity()->ItemEntity();
    const auto placeable = entity->ItemSpotData->PlacableItems();
    if (onSelected->InstanceId >= 1 && !IsSameChoice(onSelected, Model->LastValidItem) &&
        std::ranges::any_of(placeable, [&](const auto& item) { return item->Id == onSelected->Data->Id; })) {
      candidates.push_back(onSelected);
    }
  }
  if (candidates.empty()) return false;

  Color color = View ? View->ShadowItemColor() : White;
  if (const Ref<CustomizableSectionView> section = *Model->CurrentSectionView) {
    if (const auto config = _catalogProxy->GetConfigForLocation(section->SectionType())) {
      color = config->LinkedBuildModeColor;
    }
  }
  _itemSwapMenuManager->CreateClubItem(spotView, candidates.front(), {this, [color](Ref<ClubItemView> view) {
                                                                        if (view) view->SetColor(color, true);
                                                                      }});
  return true;
}

Task<bool> ItemSwapMenuPresenter::DeselectCurrentItemSpot() {
  if (_isDeselecting) {
    // One commit at a time: whoever comes second waits for it, and fails.
    while (_isDeselecting) co_await NextFrame();
    co_return false;
  }
  const Ref<ItemSpotView> spot = *Model->CurrentItemSpotView;
  if (!spot || !spot->Entity()) co_return true;

  _isDeselecting = true;
  const auto initial = Model->InitialItem;
  const auto chosen = Model->LastValidItem;
  const SwapMenuEntry entry = Model->CurrentSelectedItem();
  const int spotId = spot->Entity()->SpotId();
  bool success = true;
  try {
    if (IsSameChoice(chosen, initial)) {
      // The preview of an item that the player does not own goes.
      if (entry && entry->State == SwapMenuItemState::Locked) spot->HardUpdate();
    } else if (!chosen) {
      success = co_await _clubHouseService->NotifyItemRemoved(spotId, *initial);
    } else {
      success = co_await _clubHouseService->NotifyItemSwapped(spotId, *chosen);
    }
  } catch (...) {
    _isDeselecting = false;
    throw;
  }
  _isDeselecting = false;
  co_return success;
}

void ItemSwapMenuPresenter::StepToNextSpot(bool forward) {
  const Ref<ItemSpotView> spot = *Model->CurrentItemSpotView;
  if (!spot) return;
  Ref<CustomizableSectionView> section;
  const Ref<ItemSpotView> next =
      _itemSwapMenuManager->FindNextSelectableSpot(spot, *Model->CurrentSectionView, forward, section);
  TrySelectItemSpot(next, section, std::nullopt, SwapMenuState::ItemSpot);
}

Task<> ItemSwapMenuPresenter::ViewOnDoneClicked() {
  if (*Model->CurrentMenuState == SwapMenuState::ItemShowing) co_return co_await OnShowingDoneClicked();
  co_await CloseMenu();
  _signalSender->SendEmpty<BuildModeAudio::ItemSwapMenuDoneClicked>();
}

Task<> ItemSwapMenuPresenter::ViewOnDenyClicked() {
  if (!IsSameChoice(Model->LastValidItem, Model->InitialItem)) {
    Model->LastValidItem = Model->InitialItem;
    if (const Ref<ItemSpotView> spot = *Model->CurrentItemSpotView) spot->HardUpdate();
  }
  co_await CloseMenu();
}

void ItemSwapMenuPresenter::SelectFirstAvailableSpot(Ref<CustomizableSectionView> sectionView) {
  if (sectionView) {
    for (const Ref<ItemSpotView>& spot : sectionView->ItemSpotViews()) {
      if (!_itemSwapMenuManager->CanSelectSpot(spot)) continue;
      TrySelectItemSpot(spot, sectionView, std::nullopt, SwapMenuState::ItemSpot);
      return;
    }
  }
  CVLog::LogError(PTDLogType::Clubhouse,
                  "Trying to select first available spot in section that has no available spots");
}

void ItemSwapMenuPresenter::OnItemBuyClicked(const SwapMenuEntry& entry) {
  if (!entry || !entry->CatalogItemEntity) return;
  const auto& item = entry->CatalogItemEntity->CatalogItemData;
  _catalogService->BuyItem(item.BundleId, item.PriceId,
                           {this, [this](const CV::Framework::Shop::BuyCompleteSignal& result) {
                              OnItemBought(result.Success, result.ErrorInfo ? result.ErrorInfo->ErrorMessage : "");
                            }});
}

// The item comes later by delivery; the closing commits the last owned choice, never the bought one.
Task<> ItemSwapMenuPresenter::OnItemBought(bool success, std::string errorMessage) {
  co_await CloseMenu();
  ItemBought.Raise(success);
  if (!success) _toastManager->OpenToast(ErrorToastData("Buying error: " + errorMessage));
}

void ItemSwapMenuPresenter::OnSelectedSectionViewChanged(const Ref<CustomizableSectionView>& sectionView) {
  if (const Ref<CustomizableSectionView> previous = std::exchange(_previousSection, sectionView)) {
    previous->SetSelectedBySwapMenu(false);
    // Shadows stand only on spots that are empty.
    for (const Ref<ItemSpotView>& spot : previous->ItemSpotViews()) {
      if (spot && spot->Entity() && spot->Entity()->ItemEntity().Value()->InstanceId < 1) spot->HardUpdate();
    }
  }
  if (!sectionView) return;
  sectionView->SetSelectedBySwapMenu(true);
  if (sectionView->Model && *sectionView->Model->State == SectionState::Unlocked) {
    for (const Ref<ItemSpotView>& spot : sectionView->ItemSpotViews()) PlaceShadowIfNecessary(spot, false);
  }
  if (!View) return;
  const auto config = _catalogProxy->GetConfigForLocation(sectionView->SectionType());
  if (!config) {
    View->LocationText()->SetText("-");
    View->LocationImage()->SetSprite({});
    return;
  }
  const Ref<Image> image = View->LocationImage();
  _clubItemFactory->LoadLocationSprite(*config, {this, [image](Sprite sprite) {
                                                   if (image) image->SetSprite(std::move(sprite));
                                                 }});
  View->LocationText()->SetTextKey(config->LocationNameKey);
  for (const Ref<Node>& graphic : View->ColorableGraphics()) {
    if (graphic) graphic->SetTint(config->LinkedBuildModeColor);
  }
}

void ItemSwapMenuPresenter::OnSelectedItemSpotChanged(const Ref<ItemSpotView>& spotView) {
  if (const Ref<ItemSpotView> previous = std::exchange(_previousSpot, spotView)) {
    if (spotView && spotView->SectionType == previous->SectionType) PlaceShadowIfNecessary(previous, false);
    if (previous->UtilityItemBubble) previous->UtilityItemBubble->GetNode().SetActive(true);
  }
  if (!spotView) return;
  if (const Ref<ClubItemView> item = spotView->ItemView(); item && !item->IsSilhouette()) item->DoShine();
  // The bubble would stand over the pieces that the menu previews on the spot.
  if (spotView->UtilityItemBubble) spotView->UtilityItemBubble->GetNode().SetActive(false);
}

void ItemSwapMenuPresenter::EnableShowItemsButton(
    std::vector<std::shared_ptr<Services::Clubhouse::Delivery::Domain::DeliveryItemData>> deliveredItems) {
  Model->ClubItemShowData = _itemSwapMenuManager->GetShowDataFromDeliveryData(deliveredItems);
  Model->CurrentMenuData = nullptr;
  Model->IsActive = true;
  Model->CurrentMenuState = SwapMenuState::ItemShowing;
  Model->CanSwitchItemSpots = false;
  if (!View) return;
  View->ConfirmButton()->SetActive(false);
  View->DenyButton()->SetActive(false);
  View->ShowItemsButton()->SetActive(true);
  View->LocationText()->SetTextKey(LocalizationKeyDelivery);
  View->LocationImage()->SetSprite(View->DeliverySprite());
  for (const Ref<Node>& graphic : View->ColorableGraphics()) {
    if (graphic) graphic->SetTint(White);
  }
}

void ItemSwapMenuPresenter::ViewOnShowItemsClicked() {
  if (View) {
    View->ShowItemsButton()->SetActive(false);
    View->ConfirmButton()->SetActive(true);
  }
  _signalSender->SendEmpty<ShowDeliveryItemsClicked>();
  StartShowingNewItems();
}

void ItemSwapMenuPresenter::StartShowingNewItems() {
  Model->CurrentMenuState = SwapMenuState::ItemShowing;
  Model->CurrentItemShowDataIndex.SetAndForceNotify(0);
  ShowMenuForCurrentShowData();
}

Task<> ItemSwapMenuPresenter::ShowMenuForCurrentShowData() {
  const int index = *Model->CurrentItemShowDataIndex;
  if (index < 0 || index >= static_cast<int>(Model->ClubItemShowData.size())) {
    // Nothing of the delivery is among what the player owns: there is nothing to walk through.
    co_await CloseMenu();
    FinishShowingNewItems();
    co_return;
  }
  const ClubItemShowData showData = Model->ClubItemShowData[index];
  if (showData.ShowTarget == ShowTargetType::ItemSpot) {
    co_await ShowOnSpot(showData);
  } else {
    ShowInSection(showData);
  }
}

Task<> ItemSwapMenuPresenter::ShowOnSpot(ClubItemShowData showData) {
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
  Tween move = co_await TrySelectItemSpot(spot, section, limitation, SwapMenuState::ItemShowing);
  if (!*Model->IsActive) {
    // The spot could not be selected, as when the commit of the one before failed: build mode has ended, and the
    // clubhouse is handed back as at the end of the walk.
    FinishShowingNewItems();
    co_return;
  }
  if (!move.IsActive() || !spot) co_return;
  spot->HardUpdate();
  spot->SetAlpha(0);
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
  move.OnKill({this, [spot, completed] {
                 if (!*completed && spot) spot->SetAlpha(1);
               }});
}

void ItemSwapMenuPresenter::ShowInSection(const ClubItemShowData& showData) {
  int selectedIndex = 0;
  const auto menu = _itemSwapMenuManager->GetSwapMenuData({showData.NewItem->Data}, showData.NewItem, selectedIndex);
  Model->CurrentMenuData = menu;
  SetCurrentSelectedItem(0, false);
  Model->Clear();

  const int type = showData.NewItem->Data->SectionType;
  Ref<CustomizableSectionView> section;
  for (const Ref<CustomizableSectionView>& candidate : _worldMapPresenter->AllSectionViews()) {
    if (candidate && candidate->SectionType() == type) {
      section = candidate;
      break;
    }
  }
  if (!section) {
    CVLog::LogError(PTDLogType::Customization, "Failed to find section with type {0} for club item {1}", type,
                    showData.NewItem->Data->AssetName);
    return;
  }
  Model->CurrentSectionView = section;

  const Ref<ClubhouseEmptySectionBox> box = section->SectionBox();
  const Ref<CameraController> camera = _worldMapPresenter->ClubhouseCameraController();
  if (!camera || !box) {
    if (box) box->IncrementCount();
    return;
  }
  const auto completed = std::make_shared<bool>(false);
  Tween move =
      camera->MoveCameraToPosition(box->GetNode().Position(), CameraMoveTime, {this, [this, completed, menu, section] {
                                                                                 *completed = true;
                                                                                 FlyIntoBox(menu, section);
                                                                               }});
  // A move that is cut short still counts the item in.
  move.OnKill({this, [completed, box] {
                 if (!*completed && box) box->IncrementCount();
               }});
}

Task<> ItemSwapMenuPresenter::FlyIntoBox(std::shared_ptr<SwapMenuData> menu, Ref<CustomizableSectionView> section) {
  const Ref<ClubhouseEmptySectionBox> box = section ? section->SectionBox() : nullptr;
  if (!View || !box) co_return;
  const Ref<TargetedParticleEmitter> emitter =
      co_await _genericUiFactory->RequestTargetedParticleEmitter(RewardParticleType::ClubItems, &View->GetNode());
  if (!emitter) {
    if (box) box->IncrementCount();
    co_return;
  }
  const SwapMenuEntry first = menu->PossibleItems.empty() ? nullptr : menu->PossibleItems.front();
  co_await WaitUntil([&] { return !first || static_cast<bool>(*first->Sprite) || !emitter; });
  if (!emitter || !View || !box) {
    if (box) box->IncrementCount();
    co_return;
  }
  const Ref<ItemSwapMenuItemComponent> component = View->SelectedItemComponent();
  if (*Model->CurrentMenuData != menu || !first || !component) {
    box->IncrementCount();
    emitter->KillAnimation(false);
    co_return;
  }
  const Node& centre = *component->CenterTransform();
  const Vector2 origin = View->GetNode().ScreenToWorld(centre.ScreenPosition());
  const Vector2 target = View->GetNode().ScreenToWorld(box->CenterTransform()->ScreenPosition());
  auto settings = std::make_shared<PositionParticleEmitSettings>(origin, target);
  settings->ParticleAmount = 1;
  settings->Interval = 1s;
  settings->SortingLayer = WindowLayer::Screen;
  settings->SortingOrder = FlyInSortingOrder;
  settings->Sprite = *first->Sprite;
  settings->OnAnimationComplete = {this, [this, box] {
                                     if (box) box->IncrementCount();
                                     _runningEmitter = nullptr;
                                   }};
  _runningEmitter = emitter;
  emitter->ApplyModel(settings);
}

Task<> ItemSwapMenuPresenter::OnShowingDoneClicked() {
  // Its completion counts the item into the box.
  if (const Ref<TargetedParticleEmitter> emitter = std::exchange(_runningEmitter, nullptr)) {
    emitter->KillAnimation(true);
  }
  const int index = *Model->CurrentItemShowDataIndex;
  if (index < static_cast<int>(Model->ClubItemShowData.size()) - 1) {
    Model->CurrentItemShowDataIndex = index + 1;
    ShowMenuForCurrentShowData();
    _signalSender->SendEmpty<BuildModeAudio::ItemSwapMenuDoneClicked>();
    co_return;
  }
  co_await CloseMenu();
  FinishShowingNewItems();
}

void ItemSwapMenuPresenter::FinishShowingNewItems() {
  _worldMapPresenter->SetEventAvailable(true);
  _clubhouseHudPresenter->SetClubhouseInteractable(ClubhouseFeatures::All);
  for (const ClubItemShowData& shown : Model->ClubItemShowData) {
    ItemObtainedEvent obtained;
    obtained.ItemAssetName = shown.NewItem->Data->AssetName;
    _signalSender->Send(obtained);
  }
  _signalSender->SendEmpty<FinishedShowingNewItems>();
  _signalSender->SendEmpty<BuildModeAudio::ItemSwapMenuDoneClicked>();
}

}  // namespace Plumtide::Scenes::Clubhouse
