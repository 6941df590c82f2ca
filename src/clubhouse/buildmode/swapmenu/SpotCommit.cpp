#include "clubhouse/buildmode/swapmenu/SpotCommit.h"

#include "clubhouse/sections/IClubHouseService.h"
#include "clubhouse/world/ItemSpot.h"
#include "platform/tasks/Waits.h"

namespace Plumtide::Scenes::Clubhouse {

Task<> SpotCommit::CloseMenu() {
  if (!*_model->IsActive) co_return;
  _model->IsActive = false;
  // A commit that fails while the menu closes changes nothing more.
  co_await DeselectCurrentItemSpot();
  _model->Clear();
}

Task<bool> SpotCommit::DeselectCurrentItemSpot() {
  if (_isDeselecting) {
    // One commit at a time: whoever comes second waits for it, and fails.
    while (_isDeselecting) co_await NextFrame();
    co_return false;
  }
  const Ref<ItemSpotView> spot = *_model->CurrentItemSpotView;
  if (!spot || !spot->Entity()) co_return true;

  _isDeselecting = true;
  const auto initial = _model->InitialItem;
  const auto chosen = _model->LastValidItem;
  const SwapMenuEntry entry = _model->CurrentSelectedItem();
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

}  // namespace Plumtide::Scenes::Clubhouse
