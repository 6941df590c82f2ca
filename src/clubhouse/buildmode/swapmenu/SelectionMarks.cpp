/*
 * Keeps the marks in the world, and the location shown in the menu, in step with the model's
 * current section and spot. FollowSelection subscribes to both; each handler swaps the remembered
 * view for the new one, takes the marks off the old and then puts them on the new. A null
 * selection only takes them off.
 */
#include "clubhouse/buildmode/swapmenu/SelectionMarks.h"

#include "clubhouse/buildmode/swapmenu/SpotPreviews.h"
#include "clubhouse/catalog/ICatalogProxy.h"
#include "clubhouse/utility/UtilityItemBubble.h"
#include "clubhouse/world/ClubItemView.h"
#include "clubhouse/world/CustomizableSection.h"
#include "clubhouse/world/ItemSpot.h"
#include "ui/factories/IClubItemFactory.h"

namespace Plumtide::Scenes::Clubhouse {

void SelectionMarks::FollowSelection() {
  _model->CurrentSectionView.Subscribe(
      _subscriptions, [this](const Ref<CustomizableSectionView>& section) { OnSelectedSectionViewChanged(section); });
  _model->CurrentItemSpotView.Subscribe(_subscriptions,
                                        [this](const Ref<ItemSpotView>& spot) { OnSelectedItemSpotChanged(spot); });
}

void SelectionMarks::OnSelectedSectionViewChanged(const Ref<CustomizableSectionView>& sectionView) {
  if (const Ref<CustomizableSectionView> previous = std::exchange(_previousSection, sectionView)) {
    previous->SetSelectedBySwapMenu(false);
    // Shadows stand only on spots that are empty.
    for (const Ref<ItemSpotView>& spot : previous->ItemSpotViews()) {
      // An id below 1 means that nothing stands on the spot, so the update removes just a shadow.
      if (spot && spot->Entity() && spot->Entity()->ItemEntity().Value()->InstanceId < 1) spot->HardUpdate();
    }
  }
  if (!sectionView) return;
  sectionView->SetSelectedBySwapMenu(true);
  // A section that is not unlocked is still marked and named, but gets no shadows.
  if (sectionView->Model && *sectionView->Model->State == SectionState::Unlocked) {
    for (const Ref<ItemSpotView>& spot : sectionView->ItemSpotViews()) _previews->PlaceShadowIfNecessary(spot, false);
  }
  if (_view) ShowLocation(*sectionView);
}

// Uses `_view` unchecked, so the caller has to test it. With no config the name becomes a dash,
// the picture is emptied and the tint stays as it was.
void SelectionMarks::ShowLocation(const CustomizableSectionView& sectionView) {
  const auto config = _catalogProxy->GetConfigForLocation(sectionView.SectionType());
  if (!config) {
    _view->LocationText()->SetText("-");
    _view->LocationImage()->SetSprite({});
    return;
  }
  const Ref<Image> image = _view->LocationImage();
  // The picture may come after the menu has gone, so the image is held as a Ref and tested on
  // arrival.
  _clubItemFactory->LoadLocationSprite(*config, {this, [image](Sprite sprite) {
                                                   if (image) image->SetSprite(std::move(sprite));
                                                 }});
  _view->LocationText()->SetTextKey(config->LocationNameKey);
  for (const Ref<Node>& graphic : _view->ColorableGraphics()) {
    if (graphic) graphic->SetTint(config->LinkedBuildModeColor);
  }
}

void SelectionMarks::OnSelectedItemSpotChanged(const Ref<ItemSpotView>& spotView) {
  if (const Ref<ItemSpotView> previous = std::exchange(_previousSpot, spotView)) {
    // The spot just left gets its shadow back only if the new one is in the same section. On a
    // move to another section it gets none, as OnSelectedSectionViewChanged clears the shadows of
    // the section left behind.
    if (spotView && spotView->SectionType == previous->SectionType) _previews->PlaceShadowIfNecessary(previous, false);
    if (previous->UtilityItemBubble) previous->UtilityItemBubble->GetNode().SetActive(true);
  }
  if (!spotView) return;
  // A silhouette does not shine; only a real item does.
  if (const Ref<ClubItemView> item = spotView->ItemView(); item && !item->IsSilhouette()) item->DoShine();
  // The bubble would stand over the pieces that the menu previews on the spot.
  if (spotView->UtilityItemBubble) spotView->UtilityItemBubble->GetNode().SetActive(false);
}

}  // namespace Plumtide::Scenes::Clubhouse
