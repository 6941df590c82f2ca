/*
 * Fills the window with a line for each item of its bundle when it is first shown, and lets the
 * controller close it. A click passes from the button to the view's own event and from there to
 * the controller, so the view never closes itself.
 */
#include "framework/rewardwindow/RewardOverviewWindow.h"

#include "framework/rewardwindow/RewardOverviewWindowFactory.h"

namespace CV::Framework::Inventory::UI::RewardOverview {

void RewardOverviewWindowView::OnStartEvent() {
  _closeButton->Clicked.Subscribe(this, &RewardOverviewWindowView::OnCloseButtonClick);
}

void RewardOverviewWindowView::OnShowBeginEvent() {
  // A window that another has covered is shown again, and has its lines already.
  if (!std::exchange(_hasContent, true)) _creation.Start(CreateContent());
}

Routine RewardOverviewWindowView::CreateContent() {
  Items.clear();
  if (!Model->Parameters) co_return;
  // The items are copied, because the routine is suspended while each line is made and must not
  // depend on the model's vector staying as it was.
  for (const BundleContentItem& item : std::vector(Model->Parameters->BundleContent.Items)) {
    const Ref<RewardOverviewWindowItem> line = co_await _windowFactory->CreateItem(item, _itemContainer);
    // A line that could not be made is left out, so positions can shift: if the second of three
    // items fails, `Items[1]` is the third.
    if (!line) continue;
    Items.push_back(line);
    OnRewardItemCreated(*line);
  }
}

void RewardOverviewWindowController::OnApplyView(RewardOverviewWindowView& view) {
  view.CloseButtonClicked.Subscribe(_whileOpen, [this] { Close(); });
}

}  // namespace CV::Framework::Inventory::UI::RewardOverview
