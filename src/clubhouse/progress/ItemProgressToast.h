/*
 * Declares the toast that shows how close the player is to affording an item. The controller takes
 * the item and both progress values from the open data and passes them to the view, which only
 * sets widgets and plays the completion. The timing lies with the controller: it waits for the
 * toast to open before it moves the bar.
 */
#pragma once

#include "clubhouse/catalog/ICatalogProxy.h"
#include "clubhouse/progress/ProgressToastData.h"
#include "framework/config/localization/LocalizedText.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/animation/TweenAnimation.h"
#include "platform/widgets/Image.h"
#include "ui/factories/IClubItemFactory.h"
#include "ui/toasts/ToastController.h"

namespace Plumtide::Scenes::Generic::ItemProgress {

/// A tap opens the catalog at the item.
using ItemProgressToastModel = CV::Framework::ToastNotifications::Toast::ToastModel<ItemProgressToastOpenData>;

class ItemProgressToastView final : public CV::Framework::ToastNotifications::Toast::ToastView<ItemProgressToastModel> {
 public:
  /// 1 is complete.
  void SetProgress(float progress);
  // Restarts the tween, so a repeated call plays it from the beginning.
  void PlayCompletedAnimation() { _completedAnimation->GetTween().Restart(); }
  void SetItemName(std::string key) { _itemNameText->UpdateValue(std::move(key)); }
  // Ignores an empty sprite, which leaves the image as it was.
  void SetItemSprite(Sprite sprite);
  void SetLocationSprite(Sprite sprite) { _clubItemLocationIndicator->SetSprite(std::move(sprite)); }
  // Tints every graphic in _colorableGraphics alike, so a widget follows the location's colour
  // once it is wired into that list.
  void SetLocationColor(Color color);

 private:
  Wired<TweenAnimation> _completedAnimation{this, "completedAnimation"};
  Wired<Image> _itemImage{this, "itemImage"};
  Wired<Image> _progressFill{this, "progressFill"};
  Wired<Label> _progressText{this, "progressText"};
  Wired<CV::Framework::Localization::Core::LocalizedText> _itemNameText{this, "itemNameText"};
  Wired<Image> _clubItemLocationIndicator{this, "clubItemLocationIndicator"};
  WiredList<Image> _colorableGraphics{this, "colorableGraphics"};
};

/// Shows the old progress while the toast slides in, and then lets the bar run to the new.
class ItemProgressToastController final
    : public CV::Framework::ToastNotifications::Toast::ToastController<ItemProgressToastView, ItemProgressToastModel,
                                                                       ItemProgressToastOpenData> {
 private:
  void OnApplyView(ItemProgressToastView& view) override;
  // Expects the view to show the lower of the two progress values already, as OnApplyView leaves
  // it.
  void RunProgress();

  Inject<Factories::IClubItemFactory> _clubItemFactory;
  Inject<Services::Clubhouse::Catalog::Proxy::ICatalogProxy> _catalogProxy;
  Inject<ISignalSender> _signalSender;
};

}  // namespace Plumtide::Scenes::Generic::ItemProgress
