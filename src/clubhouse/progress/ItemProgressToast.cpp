/*
 * Fills the toast of an item and animates its progress. Applying the view sets the name, the
 * colours and the old progress and requests the sprites, which arrive through callbacks on the
 * view. The bar starts to run only when the toast reports that it has finished opening.
 */
#include "clubhouse/progress/ItemProgressToast.h"

#include <cmath>

#include "clubhouse/sfx/ClubhouseAudioSignals.h"

namespace Plumtide::Scenes::Generic::ItemProgress {
namespace {

constexpr Seconds ProgressTime = 500ms;

}  // namespace

void ItemProgressToastView::SetProgress(float progress) {
  _progressFill->SetFillAmount(progress);
  // The percentage is rounded to the nearest whole number, so 0.376 reads 38%.
  _progressText->SetText(fmt::format("{}%", std::lrint(progress * 100)));
}

void ItemProgressToastView::SetItemSprite(Sprite sprite) {
  if (sprite) _itemImage->SetSprite(std::move(sprite));
}

void ItemProgressToastView::SetLocationColor(Color color) {
  for (const auto& graphic : *_colorableGraphics) graphic->SetColor(color);
}

void ItemProgressToastController::OnApplyView(ItemProgressToastView& view) {
  const auto& progress = Model->OpenData->ItemProgress;
  const auto& item = progress.CatalogItemEntity->CatalogItemData.ClubItemData;
  // Without a configuration for the location, the indicator and the colours stay as they are.
  if (const auto location = _catalogProxy->GetConfigForLocation(item->SectionType)) {
    _clubItemFactory->LoadLocationSprite(*location, {&view, &ItemProgressToastView::SetLocationSprite});
    view.SetLocationColor(location->LinkedColor);
  }
  view.SetItemName(item->DisplayNameLocalizationKey);
  // If the progress has fallen, say from 0.6 to 0.4, the toast shows 0.4 at once, and RunProgress
  // then leaves it there.
  view.SetProgress(std::min(progress.OldProgress, progress.NewProgress));
  _clubItemFactory->GetSprite(item, {&view, &ItemProgressToastView::SetItemSprite});
  view.ToastChangeActiveFinishedEvent.Subscribe(UntilClosing, [this](bool opened) {
    if (opened) RunProgress();
  });
  _signalSender->SendEmpty<Clubhouse::Signals::Audio::Catalog::ItemProgressToastAppeared>();
}

void ItemProgressToastController::RunProgress() {
  const float from = Model->OpenData->ItemProgress.OldProgress;
  const float to = Model->OpenData->ItemProgress.NewProgress;
  if (from > to) return;
  // A fall has returned above, so here both values are at least 1: the bar is already full and
  // only the completion is played.
  if (from >= 1) return View->PlayCompletedAnimation();

  Tween tween(UntilClosing, ProgressTime,
              {this, [=, this](float share) { View->SetProgress(std::lerp(from, to, share)); }});
  // From 0.8 to 1, the completion waits for the bar to fill; from 0.4 to 0.6 it isn't played.
  if (to >= 1) tween.OnComplete({View.Get(), &ItemProgressToastView::PlayCompletedAnimation});
}

}  // namespace Plumtide::Scenes::Generic::ItemProgress
