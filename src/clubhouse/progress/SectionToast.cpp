/*
 * Fills a section's toast with the name and sprites that the catalog gives for its location, then
 * signals that the toast has appeared.
 */
#include "clubhouse/progress/SectionToast.h"

#include "clubhouse/sfx/ClubhouseAudioSignals.h"

namespace Plumtide::Scenes::Generic::ItemProgress {

void SectionToastController::OnApplyView(SectionToastView& view) {
  // The section's type serves as the location's key. Without a config the view keeps its text and
  // sprites, but the signal below still goes out.
  if (const auto location = _catalogProxy->GetConfigForLocation(Model->OpenData->SectionEntity->Data()->Type)) {
    view.LocationNameText->UpdateValue(location->LocationNameKey);
    _clubItemFactory->LoadLocationSprite(*location, {view.LocationIndicator.Get(), &Image::SetSprite});
    _clubItemFactory->LoadSectionPreviewSprite(*location, {view.SectionPreviewImage.Get(), &Image::SetSprite});
  }
  _signalSender->SendEmpty<Clubhouse::Signals::Audio::Catalog::ItemProgressToastAppeared>();
}

}  // namespace Plumtide::Scenes::Generic::ItemProgress
