/*
 * Turns clicks on menu entries into the choice for the selected spot. A click updates the shared
 * model first, then the top bar, the preview and the shadows on the section's other spots, all of
 * which read the new choice. Nothing is sent to the server until done or deny closes the menu
 * through the commit.
 */
#include "clubhouse/buildmode/swapmenu/SwapMenuChoice.h"

#include "clubhouse/buildmode/swapmenu/SpotCommit.h"
#include "clubhouse/buildmode/swapmenu/SpotPreviews.h"
#include "clubhouse/catalog/domain/CatalogEntities.h"
#include "clubhouse/sfx/ClubhouseAudioSignals.h"
#include "clubhouse/world/CustomizableSection.h"
#include "clubhouse/world/ItemSpot.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyData;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::Clubhouse {
namespace {

namespace BuildModeAudio = Signals::Audio::BuildMode;

}  // namespace

void SwapMenuChoice::FollowView(ItemSwapMenuView& view) {
  view.ItemClicked.Subscribe(_viewSubscriptions, [this](int index) { ViewOnMenuItemClicked(index); });
  view.DenyClicked().Subscribe(_viewSubscriptions, [this] { ViewOnDenyClicked(); });
}

void SwapMenuChoice::SetCurrentSelectedItem(int index, bool forceNotify) {
  if (forceNotify) {
    _model->CurrentSelectedItemIndex.SetAndForceNotify(index);
  } else {
    _model->CurrentSelectedItemIndex = index;
  }
  // The index must be set by now, because the top bar and the check below both look up the entry
  // through it.
  SetTopBarCurrencies();
  // An item that the player does not own is only previewed; what will be committed stays as it was.
  const SwapMenuEntry entry = _model->CurrentSelectedItem();
  // With chair A on the spot and a locked lamp clicked, the index points to the lamp while
  // `LastValidItem` stays A, so closing the menu then sends no swap. The empty entry stores null,
  // which commits as a removal.
  if (!entry || entry->State != SwapMenuItemState::Locked)
    _model->LastValidItem = entry ? entry->ClubItemEntity : nullptr;
}

void SwapMenuChoice::SetTopBarCurrencies() {
  if (!_topBar) return;
  std::vector<CurrencyType> currencies;
  const SwapMenuEntry entry = _model->CurrentSelectedItem();
  const auto catalog = entry ? entry->CatalogItemEntity : nullptr;
  // Entries that cannot be bought or are already complete leave the list empty, which also clears
  // the currencies of the entry before.
  if (catalog && catalog->IsBuyable() && !*catalog->IsCompleted()) {
    for (const CurrencyData& cost : catalog->CatalogItemData.Costs) currencies.push_back(cost.CurrencyId);
  }
  _topBar->SetDisplayedCurrencies(currencies, true);
}

void SwapMenuChoice::ViewOnMenuItemClicked(int index) {
  const Ref<ItemSpotView> spot = *_model->CurrentItemSpotView;
  // A click on the chosen entry does nothing, so it neither repeats the sound nor rebuilds the
  // preview.
  if (!spot || index == *_model->CurrentSelectedItemIndex) return;
  SetCurrentSelectedItem(index, false);
  const SwapMenuEntry entry = _model->CurrentSelectedItem();
  if (entry) {
    _signalSender->SendEmpty<BuildModeAudio::ClubItemSwapped>();
    _previews->PreviewOnSpot(spot, entry->ClubItemEntity, entry->LimitedByLevel);
  } else {
    _signalSender->SendEmpty<BuildModeAudio::ClubItemRemoved>();
    // An emptied spot shows a shadow if one fits, otherwise its default item.
    if (!_previews->PlaceShadowIfNecessary(spot, true)) {
      _previews->PreviewOnSpot(spot, spot->Entity()->GetDefaultItemData(), false);
    }
  }
  // The other spots of the section show again what stands there, or the shadows that the new choice leaves them.
  if (const Ref<CustomizableSectionView> section = *_model->CurrentSectionView) {
    for (const Ref<ItemSpotView>& other : section->ItemSpotViews()) {
      // `HardUpdate` also removes a shadow that an earlier choice had left on the spot.
      if (other && other != spot && !_previews->PlaceShadowIfNecessary(other, true)) other->HardUpdate();
    }
  }
}

Task<> SwapMenuChoice::ViewOnDoneClicked() {
  // The sound waits for the commit and is not sent if the commit throws.
  co_await _commit->CloseMenu();
  _signalSender->SendEmpty<BuildModeAudio::ItemSwapMenuDoneClicked>();
}

Task<> SwapMenuChoice::ViewOnDenyClicked() {
  if (!IsSameChoice(_model->LastValidItem, _model->InitialItem)) {
    // Resetting the choice before closing makes the commit see no change, so a swap from A to B is
    // dropped unsent. A locked preview leaves both values equal and skips this block; the commit
    // itself takes that preview down.
    _model->LastValidItem = _model->InitialItem;
    if (const Ref<ItemSpotView> spot = *_model->CurrentItemSpotView) spot->HardUpdate();
  }
  co_await _commit->CloseMenu();
}

}  // namespace Plumtide::Scenes::Clubhouse
