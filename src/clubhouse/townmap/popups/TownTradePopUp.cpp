/*
 * Runs the trade pop-up from choosing an offer to showing its result. Turning to a page marks the
 * offer there and raises it to the presenter, which stores it in the node info; the model and the
 * view follow that property and work out again whether the trade is possible. The presenter also
 * steps the trade count within the purchase limit and sends the trade to the service. When the
 * reply comes, it waits for the top bar to learn of the new balances before animating them, and
 * holds a manual operation handle of the bar meanwhile.
 */
#include "clubhouse/townmap/popups/TownTradePopUp.h"

#include <algorithm>
#include <limits>

#include "clubhouse/town/ITownMapService.h"
#include "clubhouse/townmap/nodes/TownMapNodes.h"
#include "framework/core/logging/PTDLogType.h"
#include "platform/animation/Tweens.h"
#include "platform/tasks/Waits.h"
#include "ui/toasts/ErrorToastData.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using Plumtide::PlatformClient::Messages::Sync::Town::Domain::TownMapTradeStatus;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::Clubhouse::UI::Town {

using namespace std::chrono_literals;

// The amounts.

void MultipliedCurrencyComponent::BindMultiplier(const ReactiveProperty<int>& multiplier) {
  // Renewed first, so that binding again replaces the earlier multiplier instead of adding to it.
  _multiplierSubscription.Renew();
  multiplier.Subscribe(_multiplierSubscription, [this](int value) {
    _multiplier = value;
    // Without a model the value is only stored.
    if (Model) ShowAmount();
  });
}

// The model.

void TownTradePopUpModel::SetParameters(const WindowParameters& parameters) {
  // Sets NodeInfo and ConnectedAndLoggedIn, which everything below reads, so it has to come first.
  TownPopUpModel::SetParameters(parameters);
  _inputs.Renew();
  // Without a node the result is false; it is still computed, to clear what an earlier node left.
  if (!NodeInfo) return Recompute();
  NodeInfo->CurrentTradeOption.Subscribe(_inputs, [this](const TradeOption& option) {
    // The selected offer has a scope of its own, so that a former offer no longer triggers a
    // recomputation when its balance or limit changes.
    _optionInputs.Renew();
    if (option) {
      option->PurchaseLimit.Changed().Subscribe(_optionInputs, [this](int) { Recompute(); });
      option->CostData->Amount().Changed().Subscribe(_optionInputs, [this](std::int64_t) { Recompute(); });
    }
    Recompute();
  });
  CurrentTradeCount.Changed().Subscribe(_inputs, [this](int) { Recompute(); });
  if (ConnectedAndLoggedIn) ConnectedAndLoggedIn->Changed().Subscribe(_inputs, [this](bool) { Recompute(); });
}

// A trade needs an offer, the balance for the whole count, something left to buy and a connection.
// At a cost of 50 and a count of 3, a balance of 150 is enough and 149 is not. The limit is only
// compared with 0 here; the count is held below it by the presenter.
void TownTradePopUpModel::Recompute() {
  const TradeOption option = NodeInfo ? *NodeInfo->CurrentTradeOption : nullptr;
  _isTradeAvailable = option && *option->CostData->Amount() >= option->CostData->Cost * *CurrentTradeCount &&
                      *option->PurchaseLimit > 0 && ConnectedAndLoggedIn && **ConnectedAndLoggedIn;
}

// One offer.

void TownTradeSelectionOptionComponent::OnModelApplied(const TradeOption& option) {
  _animator->KeepStateOnDisable();
  _giveCurrencyComponent->ApplyModel(option->Data.CostData);
  _receiveCurrencyComponent->ApplyModel(option->Data.GeneratedData);
  option->CostData->Amount().Changed().Subscribe(ModelSubscriptions, [this](std::int64_t) { Refresh(); });
  // Also covers a limit that falls to 0 while the pop-up is open, for instance after a trade that
  // used it up.
  option->PurchaseLimit.Subscribe(ModelSubscriptions, [this](int limit) {
    if (limit < 1) _animator->SetTrigger("soldout");
  });
  // A multiplier of 0.8 shows the sale sign; 1 or more hides it.
  _saleHolder->SetActive(option->Data.CostMultiplier < 1);
  ShowTradeDiscount(*_saleText, option->Data);
  Refresh();
}

// A slot without an offer gets the same trigger as one that is sold out, with both amounts empty.
void TownTradeSelectionOptionComponent::OnNullModel() {
  _animator->KeepStateOnDisable();
  _giveCurrencyComponent->ApplyModel(std::nullopt);
  _receiveCurrencyComponent->ApplyModel(std::nullopt);
  _saleHolder->SetActive(false);
  _animator->SetTrigger("soldout");
  Refresh();
}

bool TownTradeSelectionOptionComponent::CanAfford() const {
  // False without an offer, which is why Refresh asks for the model separately.
  return Model && *Model->CostData->Amount() >= Model->CostData->Cost * _currentMultiplier;
}

void TownTradeSelectionOptionComponent::SetMarkedActive(bool active) {
  // Remembered even while the offer is too expensive, so that it lights up as soon as the balance
  // allows.
  _isActive = active;
  Refresh();
}

void TownTradeSelectionOptionComponent::BindMultiplier(const ReactiveProperty<int>& multiplier) {
  _giveCurrencyComponent->BindMultiplier(multiplier);
  _receiveCurrencyComponent->BindMultiplier(multiplier);
  // The two amounts follow the multiplier by themselves; this subscription is for the
  // affordability, which changes with the count too.
  _multiplierSubscription.Renew();
  multiplier.Subscribe(_multiplierSubscription, [this](int value) {
    _currentMultiplier = value;
    Refresh();
  });
}

void TownTradeSelectionOptionComponent::Refresh() {
  // An empty slot is neither unavailable nor active. An offer is unavailable when the balance is
  // too small, and active only when it is both marked and affordable.
  _animator->SetBool("unavailable", Model && !CanAfford());
  _animator->SetBool("active", _isActive && Model && CanAfford());
}

void TownTradeSelectionOptionComponent::PunchItem() {
  // Ends the previous punch first, so that two of them never work on the same scale.
  _punch.Kill(true);
  _punch = Tweens::PunchScale(ReceiveNode(), {0.075f, 0.075f}, 200ms, 10, 1);
}

void TownTradeSelectionOptionComponent::OnDestroyEvent() {
  ComponentView::OnDestroyEvent();
  _punch.Kill();
}

// The view.

void TownTradePopUpView::OnApplyModel(TownTradePopUpModel& model) {
  TownPopUpView::OnApplyModel(model);
  // Renewed before the check for a node, so that a model without one also cuts the ties to the
  // previous model.
  _modelSubscriptions.Renew();
  if (!model.NodeInfo) return;
  // The tip depends on the offer, its balance and the count, so a change in any of the three leads
  // to CheckCurrencyTip.
  model.NodeInfo->CurrentTradeOption.Subscribe(_modelSubscriptions, [this](const TradeOption& option) {
    _selectedOptionSubscriptions.Renew();
    if (option)
      option->CostData->Amount().Subscribe(_selectedOptionSubscriptions, [this](auto) { CheckCurrencyTip(); });
  });
  model.CurrentTradeCount.Subscribe(_modelSubscriptions, [this](int count) {
    _currentTradeAmountText->SetText("x" + std::to_string(count));
    CheckCurrencyTip();
  });
  model.IsTradeAvailable().Subscribe(_modelSubscriptions,
                                     [this](bool available) { _useTradeButton->SetInteractable(available); });

  const auto& options = model.NodeInfo->Entity().TradeOptionEntities;
  const int optionCount = static_cast<int>(options.size());
  // A copy, so that shortening it below leaves the wired list as it is.
  auto components = *_optionComponents;
  for (int index = static_cast<int>(components.size()) - 1; index >= 0; --index) {
    const auto& component = components[index];
    if (!component) continue;
    if (index < optionCount) {
      component->SetActive(true);
      component->ApplyModel(options[index]);
      // Follows ApplyModel, so the current count is worked out against the new offer.
      component->BindMultiplier(model.CurrentTradeCount);
    } else if (index < MinimumShownItems) {
      component->SetActive(true);
      // Fills the row up to the minimum with empty slots.
      component->ApplyModel(nullptr);
    } else if (const auto page = component->GetNode().Parent()) {
      // The whole page goes, not just the component in it, so that no blank page is left to scroll
      // to.
      page->Destroy();
    }
  }
  // Cuts off the components whose pages were destroyed. With 5 components, a minimum of 3 and 2
  // offers, it keeps min(5, max(3, 2)) = 3, the last of them empty.
  components.resize(std::min<std::size_t>(components.size(), std::max(MinimumShownItems, optionCount)));
  _usedOptionComponents = components;

  _horizontalScroll->PageChanged.Subscribe(_modelSubscriptions, [this](int index) { OnPageChanged(index); });
  // Pages were just switched on and removed, so the layout is brought up to date before the scroll
  // jumps to one of them.
  Node::ForceLayout();
  const int current = model.NodeInfo->IndexOf(*model.NodeInfo->CurrentTradeOption);
  _horizontalScroll->JumpToPage(std::max(current, 0));
  // Called directly so that the first offer is marked and raised even if the jump reports no
  // change. If it does report one, the second call finds the same index and raises nothing.
  OnPageChanged(std::max(current, 0));
}

Ref<TownTradeSelectionOptionComponent> TownTradePopUpView::ComponentOf(const TradeOption& option) const {
  for (const auto& component : _usedOptionComponents) {
    // A null offer matches no component, not even an empty slot.
    if (component && option && component->Data() == option) return component;
  }
  return {};
}

void TownTradePopUpView::OnPageChanged(int index) {
  if (!Model || index < 0 || index >= std::ssize(_usedOptionComponents)) return;
  // The earlier index may come from a longer list, so it is checked against the present one before
  // use.
  if (_previousSelectedIndex >= 0 && _previousSelectedIndex < std::ssize(_usedOptionComponents)) {
    if (const auto& previous = _usedOptionComponents[_previousSelectedIndex]) previous->SetMarkedActive(false);
  }
  // The same page again is only marked anew; raising the offer once more would set the whole
  // selection in motion for nothing.
  if (index == _previousSelectedIndex) {
    if (const auto& same = _usedOptionComponents[index]) same->SetMarkedActive(true);
    return;
  }
  _previousSelectedIndex = index;
  const auto& component = _usedOptionComponents[index];
  if (component) component->SetMarkedActive(true);
  TradeOptionSelected.Raise(component ? component->Data() : nullptr);
}

// Shows the tip at most once in the life of the view, the first time the balance does not cover
// the chosen count.
void TownTradePopUpView::CheckCurrencyTip() {
  if (!Model || !Model->NodeInfo) return;
  const TradeOption& option = *Model->NodeInfo->CurrentTradeOption;
  if (!option || _hasShownNoCurrencyTip) return;
  if (*option->CostData->Amount() >= option->CostData->Cost * *Model->CurrentTradeCount) return;
  _hasShownNoCurrencyTip = true;
  Node& bubble = *_speechBubbleTransform;
  bubble.SetActive(true);
  bubble.SetScale({0, 0});
  _speechBubbleSequence.Kill();
  _speechBubbleSequence = Sequence(this);
  _speechBubbleSequence.Append(Tweens::Scale(bubble, {1, 1}, 500ms).SetEase(Ease::OutBack))
      .AppendInterval(*_speechBubbleShowTime * 0.5);
  // The second loop runs backwards, so half the show time counts twice. With a show time of 2
  // seconds the bubble grows for 0.5, stands for 1 + 1 and shrinks for 0.5.
  _speechBubbleSequence.SetLoops(2, LoopType::Yoyo).OnComplete({this, [this] {
                                                                  _speechBubbleTransform->SetActive(false);
                                                                }});
}

void TownTradePopUpView::OnDestroyEvent() {
  TownPopUpView::OnDestroyEvent();
  _speechBubbleSequence.Kill();
  _modelSubscriptions.End();
  _selectedOptionSubscriptions.End();
}

// The presenter.

void TownTradePopUpPresenter::OnApplyView(TownTradePopUpView& view) {
  view.UseTradeButton().Clicked.Subscribe(_viewSubscriptions, [this] { OnUseTradeClicked(); });
  view.IncreaseTradeButton().Clicked.Subscribe(_viewSubscriptions, [this] { OnIncreaseTradeCountClicked(); });
  view.DecreaseTradeButton().Clicked.Subscribe(_viewSubscriptions, [this] { OnDecreaseTradeCountClicked(); });
  view.TradeOptionSelected.Subscribe(_viewSubscriptions,
                                     [this](const TradeOption& option) { ViewOnTradeOptionSelected(option); });
}

void TownTradePopUpPresenter::OnCloseView(TownTradePopUpView&) {
  // Renewed rather than ended, so that the scopes can take new subscriptions.
  _viewSubscriptions.Renew();
  _selectedOptionSubscriptions.Renew();
}

void TownTradePopUpPresenter::SetTopBar(Generic::UI::TopBar::TopBarComponentPresenter& topBar) {
  // Only a pointer is kept, so the top bar has to outlive its use here. Until this call it is
  // null, and the other methods check for that.
  _topBar = &topBar;
  ShowOptionCurrencies();
}

void TownTradePopUpPresenter::ShowOptionCurrencies() {
  if (!_topBar || !Model->NodeInfo) return;
  const TradeOption& option = *Model->NodeInfo->CurrentTradeOption;
  // Without an offer the bar is given an empty list, so that the currencies of the last offer do
  // not stay on.
  if (option) {
    _topBar->SetDisplayedCurrencies({option->Data.GeneratedData.CurrencyId, option->Data.CostData.CurrencyId}, true);
  } else {
    _topBar->SetDisplayedCurrencies({}, true);
  }
}

void TownTradePopUpPresenter::ViewOnTradeOptionSelected(const TradeOption& option) {
  _selectedOptionSubscriptions.Renew();
  if (!Model->NodeInfo) return;
  // Setting the property makes the model recompute and the view check its tip, as both subscribe
  // to it.
  Model->NodeInfo->CurrentTradeOption = option;
  if (option) {
    option->PurchaseLimit.Subscribe(_selectedOptionSubscriptions, [this](int limit) {
      // Lowers the count to the limit but never raises it: a count of 10 becomes 3 at a limit of
      // 3, and 1 at a limit of 0. It runs again whenever the limit changes.
      Model->CurrentTradeCount = std::min(std::max(limit, 1), *Model->CurrentTradeCount);
    });
  }
  ShowOptionCurrencies();
}

int TownTradePopUpPresenter::CountCap() const {
  const TradeOption option = Model->NodeInfo ? *Model->NodeInfo->CurrentTradeOption : nullptr;
  // A sold out offer still allows a count of 1, the lowest shown. Without an offer there is no
  // cap.
  return option ? std::max(*option->PurchaseLimit, 1) : std::numeric_limits<int>::max();
}

void TownTradePopUpPresenter::OnIncreaseTradeCountClicked() {
  const int count = *Model->CurrentTradeCount;
  const int cap = CountCap();
  if (count >= cap) {
    Model->CurrentTradeCount = cap;
    return;
  }
  // Takes the first step above the count, so the steps have to be in ascending order. With steps
  // of 1, 5 and 10 and a cap of 7, a count of 5 becomes 7. Beyond the last step the count stays.
  const auto next = std::ranges::find_if(TradeCountOptions, [count](int option) { return option > count; });
  if (next != TradeCountOptions.end()) Model->CurrentTradeCount = std::min(*next, cap);
}

void TownTradePopUpPresenter::OnDecreaseTradeCountClicked() {
  const int count = *Model->CurrentTradeCount;
  if (count < 2) {
    Model->CurrentTradeCount = 1;
    return;
  }
  // Searches from the end for the nearest lower step. A count that the cap had put between two
  // steps, such as 7 between 5 and 10, returns to 5.
  const auto previous = std::ranges::find_if(TradeCountOptions.rbegin(), TradeCountOptions.rend(),
                                             [count](int option) { return option < count; });
  if (previous != TradeCountOptions.rend()) Model->CurrentTradeCount = std::min(*previous, CountCap());
}

void TownTradePopUpPresenter::OnUseTradeClicked() {
  // One trade at a time: further clicks are ignored until the reply has come.
  if (*Model->IsProcessingTrade || !Model->NodeInfo) return;
  const TradeOption option = *Model->NodeInfo->CurrentTradeOption;
  if (!option) return;
  // The service is told the position of the offer, not the offer itself, so one that is no longer
  // in the list cannot be traded.
  const int optionIndex = Model->NodeInfo->IndexOf(option);
  if (optionIndex < 0) {
    CVLog::LogError(PTDLogType::Town,
                    "Trying to use a town trade with a trade option that is not found in the available options");
    return;
  }
  // Sold out, or no longer affordable since the button was last enabled: nothing to ask for.
  const int amount = std::min(*Model->CurrentTradeCount, *option->PurchaseLimit);
  if (amount < 1 || !*Model->IsTradeAvailable()) return;
  // Set before the request goes out, so that it already holds if the reply or another click comes
  // quickly.
  Model->IsProcessingTrade = true;
  // A handle still held from the previous trade is used further, as its animations may outlast
  // IsProcessingTrade.
  if (_topBar && !_topBarOperationHandle) _topBarOperationHandle = _topBar->GetManualOperationHandle();
  // The callback holds the node info, so it is still there when the reply arrives.
  const auto info = Model->NodeInfo;
  _townMapService->UseTradeOption(info->Entity().Data().NodeId, optionIndex, amount,
                                  {this, [this, info](TownMapTradeStatus status) {
                                     _completions.Start(OnTradeCompleted(status, *info->CurrentTradeOption));
                                   }});
}

// Every way to a co_return gives the top bar's handle back first; a new early exit has to do the
// same. The offer is taken by value, which keeps it alive across the waits.
Routine TownTradePopUpPresenter::OnTradeCompleted(TownMapTradeStatus status, TradeOption option) {
  // Cleared before the animations, so the player can trade again without waiting for them.
  Model->IsProcessingTrade = false;
  if (status != TownMapTradeStatus::Success) {
    _toastManager->OpenToast(ErrorToastData("Error using trade with error code: " + EnumName(status)));
    ReturnHandle();
    co_return;
  }
  const Ref<TownTradeSelectionOptionComponent> component = View ? View->ComponentOf(option) : nullptr;
  if (!component || !option) {
    ReturnHandle();
    co_return;
  }
  // The top bar hears of the new balances a little later; it is not waited for beyond a few seconds.
  constexpr Seconds limit = 5s;
  const auto changed = [this](CurrencyType currency) {
    // Without a top bar this is true at once, so the waits below do not hold anything up. The
    // casts rely on both enums using the same values for the same currency.
    return !_topBar || _topBar->HasChangedValue(static_cast<Generic::UI::TopBar::Domain::TopBarCurrencyType>(currency));
  };
  const CurrencyType generated = option->Data.GeneratedData.CurrencyId;
  if (generated != CurrencyType::None) {
    co_await WaitUntil([&] { return changed(generated); }, limit);
    // Checked again because the wait may have outlasted the offer's component or the bar.
    if (_topBar && component) {
      _topBar->AnimateCurrency(static_cast<Generic::UI::TopBar::Domain::TopBarCurrencyType>(generated),
                               {Lifetime(component.Get()), [component] { return component->ReceiveNode().Position(); }},
                               Layer(), {Lifetime(component.Get()), [component] { component->PunchItem(); }}, 50, 1.5s);
    }
  }
  const auto& cost = option->Data.CostData;
  // A trade that costs nothing changes no balance, so waiting for one would only use up the time
  // limit.
  if (cost.CurrencyId != CurrencyType::None && cost.Amount > 0 && option->Data.CostMultiplier > 0) {
    // This wait has its own limit, so with the one above the routine may take up to 10 seconds of
    // waiting.
    co_await WaitUntil([&] { return changed(cost.CurrencyId); }, limit);
    if (_topBar) _topBar->UpdateCurrency(static_cast<Generic::UI::TopBar::Domain::TopBarCurrencyType>(cost.CurrencyId));
  }
  ReturnHandle();
}

void TownTradePopUpPresenter::ReturnHandle() {
  // Empties the field while reading it, so a handle goes back once, however often this is called.
  const auto handle = std::exchange(_topBarOperationHandle, std::nullopt);
  if (handle && _topBar) _topBar->ReturnManualOperationHandle(*handle);
}

}  // namespace Plumtide::Scenes::Clubhouse::UI::Town
