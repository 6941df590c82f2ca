#include "game/results/ui/RewardsOverview.h"

#include <algorithm>

#include "engine/core/DynamicInjection.h"
#include "engine/extensions/NumberUtils.h"
#include "platform/tasks/Waits.h"
#include "social/friends/IFriendLevelUpService.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::Results::UI::ResultsScreen::ResultSections::RewardsOverview {

using Generic::UI::TopBar::Domain::ToTopBarCurrency;

namespace {

constexpr std::size_t MaxShownCurrencies = 10;
constexpr Seconds CountDownTime = 1500ms;
constexpr int ParticleSortingOrder = 50;

}  // namespace

// A slot.

namespace Slots {

void ResultsRewardSlot::Animate(int target, Seconds time) {
  _amountTween.Kill();
  const int from = _currentAmount;
  _amountTween = Tween(this, time, {this, [this, from, target](float progress) {
                                      _currentAmount = from + static_cast<int>(std::lround((target - from) * progress));
                                      SetText(_currentAmount);
                                    }});
}

void ResultsRewardSlot::SetText(int amount) {
  _amountText->SetText(
      fmt::format(fmt::runtime(*_amountTemplate), Engine::Utils::NumberUtils::ToFormattedString(amount)));
}

}  // namespace Slots

// The section.

void ResultsRewardsOverviewPresenter::OnApplyInputData() {
  Model->Currencies = _resultService->Currencies();
  Model->FriendsRewardInfo = _resultService->FriendsRewardInfo();
}

void ResultsRewardsOverviewView::OnModelApplied(const std::shared_ptr<ResultsRewardsOverviewModel>& model) {
  _noRewardsContainer->SetActive(model->Currencies.empty());
  for (const auto& slot : *_rewardSlots) slot->GetNode().SetActive(false);
}

void ResultsRewardsOverviewView::SetTopBarPresenter(
    Ref<Generic::UI::TopBar::TopBarComponentPresenter> topBarPresenter) {
  _topBarComponentPresenter = topBarPresenter;
  // With nothing to count up the bar is left alone: a section that is never shown would never give it back.
  if (!topBarPresenter || !Model || Model->Currencies.empty()) return;
  _topBarOperationHandle = topBarPresenter->GetManualOperationHandle();
  for (const auto& [currency, amount] : Model->Currencies) {
    const auto barCurrency = ToTopBarCurrency(currency);
    const auto before = static_cast<std::int32_t>(topBarPresenter->GetCurrencyCount(barCurrency) - amount);
    topBarPresenter->ManualSetCurrencyCount(barCurrency, std::max<std::int32_t>(before, 0));
  }
}

void ResultsRewardsOverviewView::ReturnTopBar() {
  const auto handle = std::exchange(_topBarOperationHandle, std::nullopt);
  if (handle && _topBarComponentPresenter) _topBarComponentPresenter->ReturnManualOperationHandle(*handle);
}

bool ResultsRewardsOverviewView::HasSlotOf(CurrencyType currency) const {
  return std::ranges::any_of(*_rewardSlots,
                             [currency](const auto& slot) { return slot->SlotCurrencyType() == currency; });
}

std::int64_t ResultsRewardsOverviewView::WonAmount(CurrencyType currency) const {
  const auto* amount = Model ? Find(Model->Currencies, currency) : nullptr;
  return amount ? *amount : 0;
}

std::vector<CurrencyType> ResultsRewardsOverviewView::GetCombinedCurrencyTypes() const {
  std::vector<CurrencyType> combined;
  if (!Model) return combined;
  for (const auto& [currency, amount] : Model->Currencies) {
    if (!HasSlotOf(currency)) combined.push_back(currency);
  }
  return combined;
}

Seconds ResultsRewardsOverviewView::GetAnimationTime(std::int64_t amount) {
  return std::min(Seconds(0.15 * static_cast<std::int32_t>(amount)), Seconds(1.5));
}

bool ResultsRewardsOverviewView::AddDisplayCurrency(CurrencyType currency) {
  std::vector<CurrencyType> shown = _topBarComponentPresenter->CurrentShownCurrencies();
  shown.push_back(currency);
  const bool dropped = shown.size() > MaxShownCurrencies;
  if (dropped) shown.erase(shown.begin());
  _topBarComponentPresenter->SetDisplayedCurrencies(shown, true);
  return dropped;
}

Routine ResultsRewardsOverviewView::Show() {
  GetNode().SetActive(true);
  _animator->SetBool("isVisible", true);
  co_await Delay(*_timeBetweenAppearAndSlots);
  co_await ShowRewards();
  if (Model->FriendsRewardInfo) co_await ShowFriends();
  co_await AnimateCurrencies();
  co_await Delay(*_timeBeforeHide);
}

Routine ResultsRewardsOverviewView::ShowRewards() {
  std::vector<Ref<ResultsRewardSlot>> active;
  for (const auto& slot : *_rewardSlots) {
    std::int64_t amount = 0;
    if (slot->SlotCurrencyType() != CurrencyType::None) {
      amount = WonAmount(slot->SlotCurrencyType());
    } else {
      for (const CurrencyType currency : GetCombinedCurrencyTypes()) amount += WonAmount(currency);
    }
    if (amount <= 0) continue;
    slot->GetNode().SetActive(true);
    slot->SetAmount(static_cast<int>(amount));
    active.push_back(slot);
  }
  for (const auto& slot : active) {
    if (!slot) continue;
    slot->SetVisible(true);
    slot->Animate(slot->TargetAmount(), *_timeToIncreaseCurrency);
    co_await Delay(*_timeBetweenSlots);
  }
}

Routine ResultsRewardsOverviewView::ShowFriends() {
  co_await Delay(*_timeBetweenSlotsAndFriends);
  const auto& info = *Model->FriendsRewardInfo;
  const auto count = std::min(info.NewFriends.size(), info.OldFriendshipLevels.size());
  for (std::size_t i = 0; i < _friendViews->size(); ++i) {
    const auto& view = (*_friendViews)[i];
    if (i >= count) {
      view->GetNode().SetActive(false);
      continue;
    }
    view->ApplyModel(info.NewFriends[i]);
    view->SetToExperience(info.OldFriendshipLevels[i].Experience);
    view->GetNode().SetActive(true);
    view->Show();
  }
  _friendsAnimator->GetNode().SetActive(true);
  _friendsAnimator->SetBool("isVisible", true);
  co_await Delay(*_timeBetweenFriendsAppearAndHighlight);
  for (std::size_t i = 0; i < _friendViews->size() && i < count; ++i) {
    const auto& friendship = info.NewFriends[i]->Friendship;
    if (!friendship) continue;
    co_await Delay((*_friendViews)[i]->AnimateFriendshipLevel(friendship->Experience, WindowLayer::Screen, nullptr));
  }
  co_await ShowFriendLevelUpPopUps();
}

Task<> ResultsRewardsOverviewView::ShowFriendLevelUpPopUps() {
  if (const auto service = Engine::Core::DynamicInjection::TryResolve<Services::Friends::IFriendLevelUpService>()) {
    co_await service->ShowAvailableLevelUpPopUps();
  }
}

Routine ResultsRewardsOverviewView::AnimateCurrencies() {
  co_await Delay(*_timeBetweenFriendsAndAnimateCurrencies);
  _animator->SetBool("isVisible", false);
  _friendsAnimator->SetBool("isVisible", false);
  std::vector<Ref<ResultsRewardSlot>> active;
  for (const auto& slot : *_rewardSlots) {
    if (slot->GetNode().IsActiveSelf()) active.push_back(slot);
  }
  if (active.empty()) co_return;
  if (_topBarComponentPresenter) _topBarComponentPresenter->OverrideSetTopBarVisible(true);
  for (const auto& slot : active) {
    if (!slot || slot->SlotCurrencyType() == CurrencyType::None) continue;
    _flights.Start(AnimateReward(slot));
    co_await Delay(*_timeBetweenAnimateCurrencies);
  }
  if (!GetCombinedCurrencyTypes().empty()) {
    for (const auto& slot : active) {
      if (slot && slot->SlotCurrencyType() == CurrencyType::None) {
        co_await AnimateReward(slot);
        break;
      }
    }
  }
  co_await Delay(*_timeBetweenAnimateCurrenciesAndHide);
}

Routine ResultsRewardsOverviewView::AnimateReward(Ref<ResultsRewardSlot> slot) {
  slot->SetHighlighted(true);
  co_await Delay(*_timeBetweenHighlightAndAnimateCurrency);
  const auto topBar = _topBarComponentPresenter;
  const auto origin = [slot] { return slot ? slot->AnimationOrigin().Position() : Vector2{}; };
  if (_skipped || !topBar) {
    if (slot) slot->Animate(0, CountDownTime);
  } else if (slot->SlotCurrencyType() != CurrencyType::None) {
    const CurrencyType currency = slot->SlotCurrencyType();
    co_await Delay(AddDisplayCurrency(currency) ? 500ms : 250ms);
    if (!slot || !topBar) co_return;
    topBar->AnimateCurrency(ToTopBarCurrency(currency), Callback<Vector2()>{this, origin}, WindowLayer::Screen, {},
                            ParticleSortingOrder, GetAnimationTime(WonAmount(currency)));
    slot->Animate(0, CountDownTime);
  } else {
    auto combined = GetCombinedCurrencyTypes();
    std::ranges::stable_sort(combined, std::greater{}, [this](CurrencyType c) { return WonAmount(c); });
    std::int64_t total = slot->TargetAmount();
    for (const CurrencyType currency : combined) {
      co_await Delay(AddDisplayCurrency(currency) ? 500ms : 250ms);
      if (!slot || !topBar) co_return;
      const Seconds time = GetAnimationTime(WonAmount(currency));
      topBar->AnimateCurrency(ToTopBarCurrency(currency), Callback<Vector2()>{this, origin}, WindowLayer::Screen, {},
                              ParticleSortingOrder, time);
      total -= WonAmount(currency);
      slot->Animate(static_cast<int>(total), time);
      co_await Delay(time);
    }
  }
  co_await Delay(*_timeBetweenAnimateCurrencyAndDisappear);
  if (slot) slot->SetVisible(false);
}

void ResultsRewardsOverviewView::Skip() {
  _skipped = true;
  if (_topBarComponentPresenter) _topBarComponentPresenter->StopAnimatingNew();
  _friendsAnimator->SetBool("isVisible", false);
  ReturnTopBar();
  if (const auto service = Engine::Core::DynamicInjection::TryResolve<Services::Friends::IFriendLevelUpService>()) {
    service->ShowAvailableLevelUpPopUps();
  }
}

Routine ResultsRewardsOverviewView::Hide() {
  _animator->SetBool("isVisible", false);
  _friendsAnimator->SetBool("isVisible", false);
  ReturnTopBar();
  co_await Delay(*_timeBetweenHideAndNext);
}

}  // namespace Plumtide::Scenes::Results::UI::ResultsScreen::ResultSections::RewardsOverview
