/*
 * Carries the bundle's items from their pop-in to the counters of the top bar. A new line gets its
 * index from the view and scales up after a delay; its end passes from the item through the view
 * to the controller, which starts a routine that waits for the new balance and then sends the
 * currency from the line to the top bar. The index sets the delay and also picks the item in the
 * bundle, so lines have to be created in the bundle's order. Closing and disposal both end the
 * routines and let go of the top bar.
 */
#include "ui/rewardoverview/PtdRewardOverviewWindow.h"

#include "platform/animation/Tweens.h"
#include "ui/bag/IInventoryService.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using Plumtide::Scenes::Generic::UI::TopBar::TopBarComponentPresenter;
using Plumtide::Scenes::Generic::UI::TopBar::Domain::ToTopBarCurrency;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;
using Plumtide::Services::Clubhouse::Catalog::Domain::RewardData;

namespace Plumtide::Scenes::Generic::UI::RewardOverview {

using namespace CV::Framework::Inventory;

void PtdRewardOverviewWindowItem::Init(const BundleContentItem& item) {
  _rewardComponentView->ApplyModel(RewardData{item.ExternalItemId, static_cast<int>(item.Amount)});
}

void PtdRewardOverviewWindowItem::SetIndex(int index) {
  // The node starts at scale zero. With the default times, index 2 waits 1 + 0.5 * 2 = 2 s and
  // reaches full size at 2.5 s.
  Tweens::Scale(GetNode(), {1, 1}, *_scaleInAnimationTime)
      .SetEase(Ease::OutBack)
      .SetDelay(*_startDelay + *_startDelayPerItem * index)
      .OnComplete({this, [this] { FinishedAnimating.Raise(); }});
}

void PtdRewardOverviewWindowView::OnRewardItemCreated(RewardOverviewWindowItem& item) {
  auto* line = dynamic_cast<PtdRewardOverviewWindowItem*>(&item);
  if (line == nullptr) return;
  // Counts on the item being in Items already: the third line finds three and takes index 2.
  const int index = static_cast<int>(Items.size()) - 1;
  line->SetIndex(index);
  line->FinishedAnimating.Subscribe(this, [this, line, index] { ItemFinishedAnimating.Raise(line, index); });
}

void PtdRewardOverviewWindowController::SetTopBar(TopBarComponentPresenter& topBar) {
  _topBarPresenter = &topBar;
  // Reads the bundle from the model, which has to be set before the top bar comes.
  topBar.SetDisplayedCurrencies(GetDisplayedCurrencies());
}

std::vector<CurrencyType> PtdRewardOverviewWindowController::GetDisplayedCurrencies() {
  std::vector<CurrencyType> currencies;
  for (const BundleContentItem& item : Model->Parameters->BundleContent.Items) {
    const CurrencyType currency = InventoryService->GetCurrencyType(item.ExternalItemId);
    // Items that are no currency are left out; two items of one currency list it twice.
    if (currency != CurrencyType::None) currencies.push_back(currency);
  }
  return currencies;
}

void PtdRewardOverviewWindowController::OnApplyView(RewardOverviewWindowView& view) {
  RewardOverviewWindowController::OnApplyView(view);
  if (const auto* own = dynamic_cast<PtdRewardOverviewWindowView*>(&view)) {
    own->ItemFinishedAnimating.Subscribe(_untilClosed,
                                         [this](const auto& line, int index) { _flyIns.Start(FlyIn(line, index)); });
  }
}

Routine PtdRewardOverviewWindowController::FlyIn(Ref<PtdRewardOverviewWindowItem> line, int index) {
  const auto& items = Model->Parameters->BundleContent.Items;
  const auto currency = ToTopBarCurrency(InventoryService->GetCurrencyType(items.at(index).ExternalItemId));
  // The new balance may still be on its way from the server.
  while (_topBarPresenter && !_topBarPresenter->HasChangedValue(currency)) co_await NextFrame();
  if (!_topBarPresenter || !line) co_return;

  _topBarPresenter->AnimateCurrency(currency, line->GetNode().Position(), Layer());
  if (index + 1 == std::ssize(items)) _topBarPresenter->ReturnManualOperationHandle(_topBarOperationHandle);
}

void PtdRewardOverviewWindowController::OnCloseView(RewardOverviewWindowView& view) {
  RewardOverviewWindowController::OnCloseView(view);
  ReleaseTopBar();
}

// A window that closes before its view has come must not keep the counters frozen either.
void PtdRewardOverviewWindowController::OnDispose() { ReleaseTopBar(); }

void PtdRewardOverviewWindowController::ReleaseTopBar() {
  // Ended first, so that no flight goes on once the top bar is let go.
  _untilClosed.End();
  // The exchange leaves null behind, so a disposal after closing does not reach the top bar again.
  if (const auto topBar = std::exchange(_topBarPresenter, nullptr)) {
    topBar->StopAnimatingNew();
    topBar->ReturnManualOperationHandle(_topBarOperationHandle);
  }
}

}  // namespace Plumtide::Scenes::Generic::UI::RewardOverview
