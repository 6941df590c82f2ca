/*
 * Moves the menu from one spot to another. Each selection first commits the choice on the spot
 * before, then checks the new spot, works out which items may stand there, and writes spot,
 * section and entries to the shared menu model. Arrows and the first-spot search end in the same
 * selection method. A failed commit or an unselectable spot clears the model and ends build mode.
 */
#include "clubhouse/buildmode/swapmenu/SpotSelection.h"

#include <algorithm>
#include <cctype>

#include "clubhouse/buildmode/IItemSwapMenuManager.h"
#include "clubhouse/buildmode/swapmenu/SpotCommit.h"
#include "clubhouse/buildmode/swapmenu/SwapMenuChoice.h"
#include "clubhouse/map/CameraController.h"
#include "clubhouse/world/CustomizableSection.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "clubhouse/world/ItemSpot.h"
#include "framework/core/logging/PTDLogType.h"
#include "ui/bag/IInventoryService.h"
#include "ui/bag/InventoryDtos.h"

namespace Plumtide::Scenes::Clubhouse {
namespace {

using Services::Clubhouse::Catalog::Domain::ClubItemData;
using Services::Clubhouse::Catalog::Domain::ClubItemEntity;
using Status = CV::Framework::Customization::InventoryPart::DataPart::GameItemDto::StatusType;

/// Asset names in the order that a player reads them: letters alike whatever their case, then as written.
bool AssetNameLess(const std::shared_ptr<ClubItemData>& left, const std::shared_ptr<ClubItemData>& right) {
  // `std::tolower` is undefined for negative values, which a plain `char` can hold for bytes
  // outside ASCII, hence the unsigned parameter.
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  const std::string& a = left->AssetName;
  const std::string& b = right->AssetName;
  const bool less = std::ranges::lexicographical_compare(a, b, {}, lower, lower);
  const bool greater = std::ranges::lexicographical_compare(b, a, {}, lower, lower);
  // Names that differ only in case need the second comparison to get a fixed order: "apple" comes
  // before "Bench", and "Bench" before "bench", because 'B' is the smaller character.
  return less || (!greater && a < b);
}

}  // namespace

void SpotSelection::FollowView(ItemSwapMenuView& view) {
  view.LeftArrowClicked().Subscribe(_viewSubscriptions, [this] { ViewOnLeftArrowClicked(); });
  view.RightArrowClicked().Subscribe(_viewSubscriptions, [this] { ViewOnRightArrowClicked(); });
}

// The model keeps the old spot until its commit has finished, because the commit reads spot and
// choice from there. The new spot is judged only after that wait.
Task<Tween> SpotSelection::TrySelectItemSpot(Ref<ItemSpotView> spotView, Ref<CustomizableSectionView> sectionView,
                                             ItemLimitation limitation, SwapMenuState state) {
  _model->CurrentMenuState = state;
  bool committed = true;
  if (*_model->CurrentMenuData) {
    // Selecting the current spot again only moves the camera; the choice made there is neither
    // committed nor reset.
    if (spotView && spotView == *_model->CurrentItemSpotView) co_return MoveCameraToSpot(*spotView);
    committed = co_await _commit->DeselectCurrentItemSpot();
  }
  // Whether the manager lets the spot be selected counts only in the `ItemSpot` state; the other
  // states need just a spot with an entity and a section.
  const bool selectable = spotView && spotView->Entity() && sectionView &&
                          (state != SwapMenuState::ItemSpot || _itemSwapMenuManager->CanSelectSpot(spotView));
  if (!committed || !selectable) {
    _model->IsActive = false;
    _model->Clear();
    co_return Tween{};
  }

  const auto candidates = CandidatesFor(*spotView, limitation);
  // This has to run before the model takes the new section, or the two would always be equal.
  // Another spot in the same section keeps the answer found earlier. A search that comes back to
  // the starting spot means there is nowhere to step to.
  if (*_model->CurrentMenuState == SwapMenuState::ItemSpot && sectionView != *_model->CurrentSectionView) {
    Ref<CustomizableSectionView> nextSection;
    const Ref<ItemSpotView> next =
        _itemSwapMenuManager->FindNextSelectableSpot(spotView, sectionView, true, nextSection);
    _model->CanSwitchItemSpots = next && next != spotView;
  }
  const Tween move = MoveCameraToSpot(*spotView);
  _model->CurrentItemSpotView = spotView;
  _model->CurrentSectionView = sectionView;
  FillMenu(*spotView, candidates);
  // Set last, so that whoever reacts to the menu becoming active finds spot, section and entries
  // in place.
  _model->IsActive = true;
  co_return move;
}

void SpotSelection::FillMenu(const ItemSpotView& spotView,
                             const std::vector<std::shared_ptr<ClubItemData>>& candidates) {
  // Precondition: the spot has an entity. `InitialItem` becomes null when the chosen row is the
  // empty one, and the commit later compares the choice against it to tell a swap, a removal or no
  // change.
  const std::shared_ptr<ClubItemEntity> onSpot = *spotView.Entity()->ItemEntity();
  int selectedIndex = 0;
  _model->CurrentMenuData = _itemSwapMenuManager->GetSwapMenuData(candidates, onSpot, selectedIndex);
  const auto& entries = (*_model->CurrentMenuData)->PossibleItems;
  const bool isItem = selectedIndex < static_cast<int>(entries.size()) && entries[selectedIndex] != nullptr;
  _model->InitialItem = isItem ? onSpot : nullptr;
  _model->LastValidItem = _model->InitialItem;
  // Notification is forced because the index may equal the one of the spot before, for example row
  // 2 on both, while the entries behind it are different.
  _choice->SetCurrentSelectedItem(selectedIndex, true);
}

std::vector<std::shared_ptr<ClubItemData>> SpotSelection::CandidatesFor(const ItemSpotView& spotView,
                                                                        const ItemLimitation& limitation) const {
  // A list of its own, so filtering and sorting leave the spot's data as it is.
  std::vector<std::shared_ptr<ClubItemData>> placeable = spotView.Entity()->ItemSpotData->PlacableItems();
  // A secret item shows only once the player has one.
  std::erase_if(placeable, [this](const std::shared_ptr<ClubItemData>& item) {
    return static_cast<Status>(item->Status) == Status::Secret &&
           _inventoryService->GetItemEntitiesByClubItemId(item->Id).empty();
  });
  std::ranges::stable_sort(placeable, AssetNameLess);

  // The null at the front is the entry for leaving the spot empty; it is added after sorting,
  // since the comparison dereferences both sides.
  std::vector<std::shared_ptr<ClubItemData>> candidates{nullptr};
  candidates.insert(candidates.end(), placeable.begin(), placeable.end());
  if (limitation) {
    // Null matches only null. From {null, 5, 12, 20}, a limitation of {null, 12} leaves {null,
    // 12}, and one of {12} also takes away the empty entry. A limitation that is present but has
    // no elements leaves nothing, whereas an absent one leaves everything.
    std::erase_if(candidates, [&](const std::shared_ptr<ClubItemData>& item) {
      return std::ranges::none_of(*limitation, [&](const std::shared_ptr<ClubItemData>& allowed) {
        return item ? allowed && allowed->Id == item->Id : !allowed;
      });
    });
  }
  return candidates;
}

Tween SpotSelection::MoveCameraToSpot(const ItemSpotView& spotView) {
  const Ref<CameraController> camera = _worldMapPresenter->ClubhouseCameraController();
  // Without a camera the tween is empty, but the selection goes on.
  if (!camera) return {};
  return camera->MoveCameraToPosition(spotView.GetNode().Position(), CameraMoveTime);
}

void SpotSelection::StepToNextSpot(bool forward) {
  const Ref<ItemSpotView> spot = *_model->CurrentItemSpotView;
  if (!spot) return;
  Ref<CustomizableSectionView> section;
  // The search also fills in the section, as the next spot may lie in another one. If it finds no
  // spot, the selection below still commits the current choice and then ends build mode.
  const Ref<ItemSpotView> next =
      _itemSwapMenuManager->FindNextSelectableSpot(spot, *_model->CurrentSectionView, forward, section);
  TrySelectItemSpot(next, section, std::nullopt, SwapMenuState::ItemSpot);
}

void SpotSelection::SelectFirstAvailableSpot(Ref<CustomizableSectionView> sectionView) {
  if (sectionView) {
    // The first selectable spot in the section's own order wins. With no section, or none
    // selectable, the error is logged and the model stays untouched.
    for (const Ref<ItemSpotView>& spot : sectionView->ItemSpotViews()) {
      if (!_itemSwapMenuManager->CanSelectSpot(spot)) continue;
      TrySelectItemSpot(spot, sectionView, std::nullopt, SwapMenuState::ItemSpot);
      return;
    }
  }
  CVLog::LogError(PTDLogType::Clubhouse,
                  "Trying to select first available spot in section that has no available spots");
}

}  // namespace Plumtide::Scenes::Clubhouse
