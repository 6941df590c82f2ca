/*
 * Drives the bubble over a utility item's spot. The model works out from the spot and the player's
 * supplies whether a use is possible, the view mirrors that in the lock, the amounts and the
 * button, and the presenter turns taps into opening, closing and using. A use takes a manual
 * operation handle from the top bar and goes to the utility item service, whose answer comes back
 * in OnUsed. That method waits for the new balances, plays the gain and, once through, gives the
 * handle back. Model and view share the spot's item property, so a swap of the piece reaches both.
 */
#include "clubhouse/utility/UtilityItemBubble.h"

#include "clubhouse/hud/IClubhouseHudPresenter.h"
#include "clubhouse/sfx/ClubhouseAudioSignals.h"
#include "clubhouse/utility/IUtilityItemService.h"
#include "engine/core/DynamicInjection.h"
#include "framework/core/logging/CVLog.h"
#include "framework/core/logging/PTDLogType.h"
#include "platform/animation/Tweens.h"
#include "platform/tasks/Waits.h"
#include "ui/bag/IInventoryService.h"
#include "ui/factories/IGenericUiFactory.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyData;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::Clubhouse {
namespace {

using Generic::UI::TopBar::TopBarComponentPresenter;
using Generic::UI::TopBar::Domain::ToTopBarCurrency;
using Services::Clubhouse::Catalog::Domain::UtilityItemData;

constexpr Seconds BubbleFlyInTime = 1.5s;
constexpr int BubbleFlyInSortingOrder = 50;
/// A balance that the server never sends would hold the top bar for ever.
constexpr Seconds BalanceWaitLimit = 3s;

}  // namespace

UtilityItemBubbleModel::UtilityItemBubbleModel(
    std::shared_ptr<Services::Clubhouse::Catalog::Domain::UtilityItemData> utilityItemData,
    std::shared_ptr<Services::Clubhouse::ItemSpotEntity> itemSpotEntity)
    : UtilityItemData(std::move(utilityItemData)), ItemSpotEntity(std::move(itemSpotEntity)) {
  const auto inventory = Engine::Core::DynamicInjection::TryResolve<Services::Inventory::IInventoryService>();
  _supplies = inventory ? inventory->GetCurrencyProperty(CurrencyType::Supplies) : nullptr;
  // Without an inventory or a supplies property nothing is followed, and CanAfford keeps its
  // initial value.
  if (!_supplies) return;
  // The handlers hold the model weakly: the spot, which they are held by, is held by the model.
  const auto refresh = [this](const auto&) { _canAfford = _supplies->Value() >= UsedItem().SupplyCost; };
  _supplies->Subscribe(_following, refresh);
  // A swap of the piece can change the cost while the supplies stay the same: with 10 supplies,
  // going from a cost of 8 to one of 12 turns CanAfford from true to false.
  ItemSpotEntity->ItemEntity().Changed().Subscribe(_following, refresh);
}

bool UtilityItemBubbleModel::HoldsUtilityItem() const {
  const auto& placed = ItemSpotEntity->ItemEntity().Value();
  if (!placed || placed->InstanceId < 1 || !placed->Data) return false;
  const Services::Clubhouse::Catalog::Domain::ClubItemData& data = *placed->Data;
  // The exact type is compared, so a class derived from UtilityItemData would not count. UsedItem
  // relies on this test for its static_cast.
  return typeid(data) == typeid(Services::Clubhouse::Catalog::Domain::UtilityItemData);
}

// The reference points into the data of the piece on the spot, or into the model's own item if
// there is no utility item there. Code that goes on after a wait must copy it, as OnUsed does,
// because the piece may change meanwhile.
const UtilityItemData& UtilityItemBubbleModel::UsedItem() const {
  if (!HoldsUtilityItem()) return *UtilityItemData;
  return static_cast<const Services::Clubhouse::Catalog::Domain::UtilityItemData&>(
      *ItemSpotEntity->ItemEntity().Value()->Data);
}

void UtilityItemBubbleView::OnModelApplied(const std::shared_ptr<UtilityItemBubbleModel>& model) {
  // Comes before the null test, so that a null model also ends the handlers that point at the
  // earlier one.
  _modelSubscriptions.Renew();
  if (!model) return;
  ShowCurrencyIcon(model->UtilityItemData->ConsumableId);
  // Held by the spot, the handler must not hold the model that holds the spot; it ends with the model's turn here.
  model->ItemSpotEntity->ItemEntity().Subscribe(_modelSubscriptions, [this, bubble = model.get()](const auto&) {
    // Lock, cost and gain are set together at a change of the piece; with no utility item on the
    // spot the amounts are those of the bubble's own item.
    _lockImage->SetActive(!bubble->HoldsUtilityItem());
    const UtilityItemData& used = bubble->UsedItem();
    _costCurrencyView->ApplyModel(CurrencyData{CurrencyType::Supplies, used.SupplyCost});
    _generatedCurrencyView->ApplyModel(CurrencyData{used.ConsumableId, used.GeneratedAmount});
  });
  model->IsExpanded.Subscribe(_modelSubscriptions, [this](bool expanded) { _animator->SetBool("expanded", expanded); });
  model->CanAfford().Subscribe(_modelSubscriptions, [this](bool canAfford) { _useButton->SetInteractable(canAfford); });
}

Task<> UtilityItemBubbleView::ShowCurrencyIcon(CurrencyType currency) {
  const Sprite sprite = co_await _genericUiFactory->GetCurrencySprite(currency);
  // On failure the image keeps what it showed before.
  if (!sprite) {
    CVLog::LogError(PTDLogType::Factory, "Cannot instantiate icon with id {0}", EnumName(currency));
    co_return;
  }
  _currencyIcon->SetSprite(sprite);
}

void UtilityItemBubblePresenter::OnApplyView(UtilityItemBubbleView& view) {
  view.OpenButtonClicked().Subscribe(_viewSubscriptions, [this] { ViewOnOpenButtonClicked(); });
  view.UseButtonClicked().Subscribe(_viewSubscriptions, [this] { ViewOnUseButtonClicked(); });
}

void UtilityItemBubblePresenter::OnDispose() {
  _viewSubscriptions.Renew();
  _idleTimer.Cancel();
  _emitterPunch.Kill();
}

void UtilityItemBubblePresenter::ViewOnOpenButtonClicked() {
  // While the lock shows, a tap does not open the bubble.
  if (!Model->HoldsUtilityItem()) return;
  Model->IsExpanded = true;
  RestartIdleTimer();
}

void UtilityItemBubblePresenter::RestartIdleTimer() {
  // Ends the pending close, so that the time counts from the latest tap: with 2.5 s, taps at 0 s
  // and 2 s close the bubble at 4.5 s.
  _idleTimer.Cancel();
  const Seconds idle = View->IdleTimeForClose();
  _idleTimer = After(idle, {this, [this] { Model->IsExpanded = false; }});
  if (const Ref<TopBarComponentPresenter> topBar = _hudPresenter->TopBarPresenter()) {
    topBar->ShowCurrencyTemporarily(idle, {Model->UtilityItemData->ConsumableId});
  }
}

void UtilityItemBubblePresenter::ViewOnUseButtonClicked() {
  RestartIdleTimer();
  const Ref<TopBarComponentPresenter> topBar = _hudPresenter->TopBarPresenter();
  const auto& placed = Model->ItemSpotEntity->ItemEntity().Value();
  if (!topBar || !placed) return;
  // Taken before the purchase and carried by the callback, so that OnUsed returns the handle that
  // belongs to this use.
  const std::uint32_t handle = topBar->GetManualOperationHandle();
  _utilityItemService->UseUtilityItem(placed->Data->Id,
                                      {this, [this, handle](bool success) { OnUsed(success, handle); }});
}

Task<> UtilityItemBubblePresenter::OnUsed(bool success, std::uint32_t handle) {
  const Ref<TopBarComponentPresenter> topBar = _hudPresenter->TopBarPresenter();
  if (!topBar) co_return;
  if (!success) {
    topBar->ReturnManualOperationHandle(handle);
    co_return;
  }
  _signalSender->SendEmpty<Signals::UtilityItemUsed>();
  // A copy, because the waits below may outlast the piece on the spot.
  const UtilityItemData data = Model->UsedItem();
  if (data.ConsumableId != CurrencyType::None) {
    const auto consumable = ToTopBarCurrency(data.ConsumableId);
    // Goes on when the top bar has a changed value or the limit is reached, whichever is first.
    // Either the bar or the view may be gone by then, hence the test that follows.
    co_await WaitUntil([topBar, consumable] { return !topBar || topBar->HasChangedValue(consumable); },
                       BalanceWaitLimit);
    if (!topBar || !View) co_return;
    const Ref<Node> emitter = View->EmittingTransform();
    topBar->AnimateCurrency(
        consumable,
        Callback<Vector2()>{this,
                            [emitter, topBar] {
                              // The start point is worked out when the callback is called, from
                              // where the emitter is at that time, and is a zero vector if the
                              // emitter or the bar has gone.
                              return emitter && topBar && topBar->View
                                         ? topBar->View->GetNode().ScreenToWorld(emitter->ScreenPosition())
                                         : Vector2();
                            }},
        WindowLayer::Screen, {this, [this] { PunchEmitter(); }}, BubbleFlyInSortingOrder, BubbleFlyInTime);
  }
  // A free use changes no supplies, so waiting for them would just run into the limit.
  if (data.SupplyCost >= 1) {
    co_await WaitUntil(
        [topBar] { return !topBar || topBar->HasChangedValue(ToTopBarCurrency(CurrencyType::Supplies)); },
        BalanceWaitLimit);
    if (topBar) topBar->UpdateCurrency(ToTopBarCurrency(CurrencyType::Supplies));
  }
  if (topBar) topBar->ReturnManualOperationHandle(handle);
}

void UtilityItemBubblePresenter::PunchEmitter() {
  if (!View || !View->EmittingTransform()) return;
  // Finishes a punch still running, so that the new one starts from the resting scale and not from
  // a swollen one.
  _emitterPunch.Kill(true);
  _emitterPunch = Tweens::PunchScale(*View->EmittingTransform(), {0.1f, 0.1f}, 200ms, 10, 1);
}

}  // namespace Plumtide::Scenes::Clubhouse
