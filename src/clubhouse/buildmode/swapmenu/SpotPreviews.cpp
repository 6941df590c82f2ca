/*
 * Draws what the choice under way would look like, by asking the swap menu manager for an item
 * view and colouring that view in a callback. A preview uses the entity it is given, while a
 * shadow is picked from the inventory's items for the spot. The shadow search reads the menu model
 * and does not write it, so the model must hold the new choice before a shadow is asked for.
 */
#include "clubhouse/buildmode/swapmenu/SpotPreviews.h"

#include <algorithm>

#include "clubhouse/buildmode/IItemSwapMenuManager.h"
#include "clubhouse/catalog/ICatalogProxy.h"
#include "clubhouse/world/ClubItemView.h"
#include "clubhouse/world/CustomizableSection.h"
#include "clubhouse/world/ItemSpot.h"
#include "ui/bag/IInventoryService.h"

namespace Plumtide::Scenes::Clubhouse {
namespace {

using Services::Clubhouse::Catalog::Domain::ClubItemEntity;

constexpr Color FullColor{1, 1, 1, 1};

}  // namespace

void SpotPreviews::PreviewOnSpot(const Ref<ItemSpotView>& spotView, std::shared_ptr<ClubItemEntity> entity,
                                 bool isLimitedByLevel) {
  // The colour is read now and captured by value, so the callback does not need the menu view any
  // more.
  const Color locked = _view ? _view->LockedItemColor() : FullColor;
  _itemSwapMenuManager->CreateClubItem(spotView, std::move(entity),
                                       {this, [isLimitedByLevel, locked](Ref<ClubItemView> view) {
                                          if (!view) return;
                                          view->SetColor(isLimitedByLevel ? locked : FullColor, isLimitedByLevel);
                                        }});
}

bool SpotPreviews::PlaceShadowIfNecessary(const Ref<ItemSpotView>& spotView, bool considerChangedItems) {
  const auto entity = spotView ? spotView->Entity() : nullptr;
  if (!entity || !QualifiesForShadow(spotView, considerChangedItems)) return false;

  const Ref<ItemSpotView> selected = *_model->CurrentItemSpotView;
  auto candidates = _inventoryService->GetItemEntitiesForItemSpot(entity->SpotId(), entity->ItemSpotData->SectionType);
  // Items that stand somewhere already, and the one just chosen, cannot be shadows too. With
  // instance 9 chosen, 12 free and 7 taken off the selected spot, 9 is dropped here, 7 is appended
  // below, and 12 shows because the first candidate wins.
  std::erase_if(candidates, [&](const std::shared_ptr<ClubItemEntity>& item) {
    return *item->ItemState() == Services::Clubhouse::Catalog::Domain::ClubItemState::Placed ||
           (considerChangedItems && _model->LastValidItem && item->InstanceId == _model->LastValidItem->InstanceId);
  });
  // The item that was taken off the selected spot shows as a shadow where it could go.
  if (considerChangedItems && selected && selected->Entity()) {
    const std::shared_ptr<ClubItemEntity> onSelected = *selected->Entity()->ItemEntity();
    const auto placeable = entity->ItemSpotData->PlacableItems();
    if (onSelected->InstanceId >= 1 && !IsSameChoice(onSelected, _model->LastValidItem) &&
        std::ranges::any_of(placeable, [&](const auto& item) { return item->Id == onSelected->Data->Id; })) {
      candidates.push_back(onSelected);
    }
  }
  if (candidates.empty()) return false;

  _itemSwapMenuManager->CreateClubItem(spotView, candidates.front(),
                                       {this, [color = ShadowColor()](Ref<ClubItemView> view) {
                                          if (view) view->SetColor(color, true);
                                        }});
  // True means that a shadow was asked for; the callback may still receive no view and then
  // colours nothing.
  return true;
}

// The selected spot takes a shadow unless it has art of its own; any other only when it shows nothing at all.
bool SpotPreviews::QualifiesForShadow(const Ref<ItemSpotView>& spotView, bool considerChangedItems) const {
  // The caller has checked that the spot has an entity. During a choice the selected spot
  // qualifies even with an owned item on it, since that item may be on its way off.
  const auto& entity = *spotView->Entity();
  const std::shared_ptr<ClubItemEntity> current = *entity.ItemEntity();
  if (spotView == *_model->CurrentItemSpotView) {
    return entity.ItemSpotData->DefaultItem.empty() && (considerChangedItems || current->InstanceId < 1);
  }
  return current->Data->AssetName.empty();
}

// Shadows take the colour of the selected section's location.
Color SpotPreviews::ShadowColor() const {
  // The location's colour comes first, then the menu view's shadow colour, and plain white when
  // neither is there.
  if (const Ref<CustomizableSectionView> section = *_model->CurrentSectionView) {
    if (const auto config = _catalogProxy->GetConfigForLocation(section->SectionType())) {
      return config->LinkedBuildModeColor;
    }
  }
  return _view ? _view->ShadowItemColor() : FullColor;
}

}  // namespace Plumtide::Scenes::Clubhouse
