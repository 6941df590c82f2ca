/*
 * Fills the missions window with a row for each mission, keeps the rows in step with the service
 * and plays a collected row's rewards. The base controller opens and closes the rows; the
 * overrides here add the top bar, the placeholder for an empty list and the hold on updates. A
 * collect goes through OnCollectClicked, which takes a handle on the bar, then OnMissionCollected
 * and AnimateMissionRewards, which gives the handle back and closes the row. While a row is
 * manually controlled, new lists wait in _pendingUpdatedMissionList until no such row is left.
 */
#include "missions/ui/MissionsPopUp.h"

#include <algorithm>

#include "framework/core/logging/CVLog.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/time/Epoch.h"
#include "missions/daily/MissionConstants.h"
#include "platform/tasks/Waits.h"
#include "platform/widgets/Label.h"
#include "social/friends/IFriendLevelUpService.h"
#include "ui/bag/IInventoryService.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using CV::Framework::Core::WindowSystem::Windows::WindowState;
using Plumtide::Scenes::Generic::UI::TopBar::TopBarComponentPresenter;
using Plumtide::Scenes::Generic::UI::TopBar::Domain::ToTopBarCurrency;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::Generic::Missions::MissionsPopUp {
namespace {

constexpr Seconds RewardsShownFor = 2s;
constexpr Seconds FlyInTime = 1.5s;
constexpr int FlyInSortingOrder = 50;

}  // namespace

std::string PTDMissionsPopUpController::GetTimerFormat(Seconds left) {
  // Exactly 24 h takes the form with days, one second less the form with seconds. The raw strings
  // keep the backslashes as part of the template.
  return left >= 24h ? R"(d\d\ hh\h\ mm\m)" : R"(h\h\ mm\m\ ss\s)";
}

void PTDMissionsPopUpView::SetNotClosable() {
  _closeButton->GetNode().SetActive(false);
  SetCloseOnClickOutside(false);
}

Task<> PTDMissionsPopUpView::EnableRaycaster(bool enabled) {
  co_await WaitUntil([this] { return GetNode().IsActiveInHierarchy(); });
  // The node is a cover over the popup, hence the negation: enabling touches hides it.
  _graphicRaycaster->SetActive(!enabled);
}

void PTDMissionsPopUpController::OnApplyView(PTDMissionsPopUpView& view) {
  MissionsPopUpController::OnApplyView(view);
  view.EnableRaycaster(false);
}

std::vector<std::shared_ptr<IPTDMissionListItemController>> PTDMissionsPopUpController::MissionItems() const {
  std::vector<std::shared_ptr<IPTDMissionListItemController>> items;
  for (const auto& item : MissionItemsList()) {
    // Rows of another kind are left out, so the result can be shorter than MissionItemsList.
    if (auto row = std::dynamic_pointer_cast<IPTDMissionListItemController>(item)) items.push_back(std::move(row));
  }
  return items;
}

void PTDMissionsPopUpController::SetTopBar(TopBarComponentPresenter& topBar) {
  _topBarComponentPresenter = &topBar;
  // The bar may come before the view or after it. If it comes first, the currencies are set when
  // the missions spawn or the placeholder is asked for.
  if (View) UpdateTopBarCurrencies(GetMissionDataList(), true);
}

void PTDMissionsPopUpController::SpawnMissionItems(const std::vector<Core::MissionPtr>& missions) {
  MissionsPopUpController::SpawnMissionItems(missions);
  UpdateTopBarCurrencies(missions, true);
}

void PTDMissionsPopUpController::OnOpenMissionItemViewEvent(
    const std::shared_ptr<MissionsUI::IMissionListItemController>& item) {
  const auto row = std::dynamic_pointer_cast<IPTDMissionListItemController>(item);
  if (!row) return;
  // A row has come, so the placeholder goes. Clearing the flag also makes a ShowNoMissionsObject
  // that still waits for its node destroy that node on arrival.
  if (_noMissionsObject) _noMissionsObject->Destroy();
  _noMissionsObject = nullptr;
  _hasNoMissionsObject = false;
  row->CollectClicked.Subscribe(_compositeDisposable,
                                [this](IPTDMissionListItemController& shown) { OnCollectClicked(shown); });
  row->MissionCollected.Subscribe(_compositeDisposable,
                                  [this](IPTDMissionListItemController& shown) { OnMissionCollected(shown); });
  MissionsPopUpController::OnOpenMissionItemViewEvent(item);
}

void PTDMissionsPopUpController::OnMissionItemCloseEvent(MissionsUI::IMissionListItemController& item) {
  // The base takes the row out of both lists first; the checks below on held rows and on an empty
  // window count on that.
  MissionsPopUpController::OnMissionItemCloseEvent(item);
  const auto isItem = [&](const IPTDMissionListItemController* row) {
    return row != nullptr && static_cast<const MissionsUI::IMissionListItemController*>(row) == &item;
  };
  // A row that goes before its rewards fly, as when the server has replaced its mission before the answer to the
  // claim came, leaves the bar frozen no longer: it shows the balances that the server has sent meanwhile.
  if (isItem(_handleTakenFor) && std::ranges::none_of(_animating, isItem)) ReturnTopBarHandle();
  // Forget the raw pointer with its row, so that a later row at the same address is not taken for
  // one already animated.
  std::erase_if(_animating, isItem);
  // Once no row is held, the waiting list is applied after HeldChangesDelay. Renewing the scope
  // first drops a wait begun by an earlier closing.
  if (!AnyManuallyControlled()) {
    _heldChanges.Renew();
    After(HeldChangesDelay, {_heldChanges, [this] { ApplyPendingUpdatedMission(); }});
  }
  // Closing the window closes its rows too; without these checks the last of them would ask for a
  // placeholder in a window that is going away.
  if (!_isClosing && State() != WindowState::Close && OpenedItems().empty() && !_hasNoMissionsObject) NoMissions();
}

bool PTDMissionsPopUpController::AnyManuallyControlled() const {
  return std::ranges::any_of(MissionItems(), [](const auto& item) { return item->ManuallyControlled(); });
}

// A row that shows its rewards flying in keeps its place until it closes; what changed meanwhile comes after.
void PTDMissionsPopUpController::UpdateMissionItems(const std::vector<Core::MissionPtr>& missions) {
  // A newer list replaces one that still waits, so only the latest is applied.
  _pendingUpdatedMissionList = missions;
  // New rows open before the gone ones close. A full change of missions thus never empties the
  // window in between, which would bring up the placeholder.
  if (!AnyManuallyControlled()) ApplyPendingUpdatedMission();
  CloseGoneMissionItems(missions, [](const MissionsUI::IMissionListItemController& item) {
    const auto* row = dynamic_cast<const IPTDMissionListItemController*>(&item);
    return row != nullptr && row->ManuallyControlled();
  });
  SortItems();
}

void PTDMissionsPopUpController::ApplyPendingUpdatedMission() {
  if (!_pendingUpdatedMissionList) return;
  // The list is taken out and the member reset before any row opens, so a call from within finds
  // nothing left to apply.
  const auto pending = std::move(*_pendingUpdatedMissionList);
  _pendingUpdatedMissionList.reset();
  OpenNewMissionItems(pending);
  UpdateTopBarCurrencies(pending, false);
  SortItems();
}

void PTDMissionsPopUpController::NoMissions() {
  // Set before the request, since ShowNoMissionsObject reads it after its wait to learn whether
  // the placeholder is still wanted.
  _hasNoMissionsObject = true;
  ShowNoMissionsObject();
  UpdateTopBarCurrencies({}, true);
}

Task<> PTDMissionsPopUpController::ShowNoMissionsObject() {
  if (!View) co_return;
  const Ref<Node> placeholder = co_await _missionFactory->GetNoMissionsObject(View->MissionItemsParent());
  if (!placeholder) {
    CVLog::LogError(PTDLogType::Factory, "Cannot instantiate noMission object");
    co_return;
  }
  // A row may have opened during the wait; then the new node is destroyed below instead of shown.
  if (OpenedItems().empty() && _hasNoMissionsObject) {
    _noMissionsObject = placeholder;
    // A day's missions come with the time of their next change. Without one, the list never came, and the day is
    // not done: the window says that something went wrong rather than that all is done.
    if (*MissionServiceModel().UpdateMissionsTimestamp() == 0) {
      CVLog::LogWarning(CV::Framework::Missions::Core::UI::LogType::MissionsCoreUI,
                        "The missions have not come from the server");
      if (const auto title = placeholder->Find("title"))
        title->GetComponent<Label>()->SetTextKey("error_toaster_internalerror");
      for (const char* part : {"icon", "text"}) {
        if (const auto shown = placeholder->Find(part)) shown->SetActive(false);
      }
    }
    co_return;
  }
  placeholder->Destroy();
  _hasNoMissionsObject = false;
}

void PTDMissionsPopUpController::OnTimerStart(CV::Framework::UI::Timers::RichTimerText& timerText) {
  timerText.SetCustomTimerTemplate(&GetTimerFormat);
}

void PTDMissionsPopUpController::OnUpdateMissionTimestampChanged(std::int64_t timestamp) {
  // A timestamp that is now or past hides the countdown's container.
  if (View) View->ShowTimer(Timers::Epoch::Current() < timestamp);
}

void PTDMissionsPopUpController::UpdateTopBarCurrencies(const std::vector<Core::MissionPtr>& missions,
                                                        bool overrideTemp) {
  if (!_topBarComponentPresenter) return;
  std::vector<CurrencyType> currencies;
  for (const auto& mission : missions) {
    const auto game = std::dynamic_pointer_cast<Services::Missions::PTDMissionData>(mission);
    // Only give-away missions not yet completed name a currency for the bar. Three of them with
    // currencies A, A and B give A, B; an empty mission list gives an empty set.
    if (!game || game->Type() != MissionConstants::ConsumableGiveAwayMissionType || *game->IsCompleted()) continue;
    const CurrencyType currency = _inventoryService->GetCurrencyType(game->ComponentId);
    if (currency != CurrencyType::None && std::ranges::count(currencies, currency) == 0) currencies.push_back(currency);
  }
  _topBarComponentPresenter->SetDisplayedCurrencies(currencies, overrideTemp);
}

bool PTDMissionsPopUpController::HasCurrency(const IPTDMissionListItemController& item) const {
  return std::ranges::any_of(item.MissionRewardList(), [this](const Core::MissionRewardPtr& reward) {
    return _inventoryService->GetCurrencyType(reward->Currency()) != CurrencyType::None;
  });
}

void PTDMissionsPopUpController::ReturnTopBarHandle() {
  // Does nothing without a handle, so a new collect, a closing row, the end of the animation and
  // the closing view can each call it.
  if (_topBarOperationHandle && _topBarComponentPresenter)
    _topBarComponentPresenter->ReturnManualOperationHandle(*_topBarOperationHandle);
  _topBarOperationHandle.reset();
  _handleTakenFor = nullptr;
}

void PTDMissionsPopUpController::OnCollectClicked(IPTDMissionListItemController& item) {
  if (!HasCurrency(item) || !_topBarComponentPresenter) return;
  // A second collect before the first has flown would leave the first handle out for good, and the bar frozen.
  ReturnTopBarHandle();
  _topBarOperationHandle = _topBarComponentPresenter->GetManualOperationHandle();
  _handleTakenFor = &item;
}

void PTDMissionsPopUpController::OnMissionCollected(IPTDMissionListItemController& item) {
  // A repeated report from the same row ends here, so its rewards fly once.
  if (std::ranges::count(_animating, &item) > 0) return;
  const auto items = MissionItems();
  const auto held = std::ranges::find_if(items, [&](const auto& row) { return row.get() == &item; });
  if (held == items.end()) return;
  _animating.push_back(&item);
  // Passes the shared pointer, not the reference, so that the row outlives the waits of the
  // animation.
  AnimateMissionRewards(*held);
  for (const auto& other : items) {
    // Other rows of the same mission giver show the same experience, so they are refreshed too.
    if (other.get() != &item && other->MissionGiverNpcId() == item.MissionGiverNpcId()) other->UpdateNpcExperience();
  }
}

Task<> PTDMissionsPopUpController::AnimateMissionRewards(std::shared_ptr<IPTDMissionListItemController> item) {
  if (View) View->EnableRaycaster(false);
  if (HasCurrency(*item) && _topBarComponentPresenter) {
    // The new balance may never differ from the shown one (with touches off the wait would be endless).
    const Ref<TopBarComponentPresenter> topBar = _topBarComponentPresenter;
    // The lambda holds its own reference to the bar and ends the wait if the bar is gone;
    // otherwise the wait lasts BalanceWaitLimit at most.
    co_await WaitUntil([topBar] { return !topBar || topBar->HasChangedValues(); }, BalanceWaitLimit);
  }
  Seconds longest{};
  for (const Core::MissionRewardPtr& reward : item->MissionRewardList()) {
    try {
      // The flights run side by side, so the longest counts, not the sum. A reward that throws
      // adds nothing and does not stop the others.
      longest = std::max(longest, AnimateMissionReward(*item, reward));
    } catch (const std::exception& error) {
      CVLog::LogException(error, "a mission's reward");
    }
  }
  co_await Delay(longest + RewardsShownFor);
  // The row is still in _animating, so its close event would not return the handle; it has to
  // happen here.
  ReturnTopBarHandle();
  item->DoClose();
  // Touches stay off until the level-up popups have been dealt with.
  co_await _friendLevelUpService->ShowAvailableLevelUpPopUps();
  if (View) View->EnableRaycaster(true);
}

Seconds PTDMissionsPopUpController::AnimateMissionReward(IPTDMissionListItemController& item,
                                                         const Core::MissionRewardPtr& reward) {
  const Ref<Node> origin = item.GetAnimationOriginForReward(reward);
  // Without a starting node nothing flies, and the reward adds no time to the wait.
  if (!origin) return 0s;
  const CurrencyType currency = _inventoryService->GetCurrencyType(reward->Currency());
  if (currency != CurrencyType::None && _topBarComponentPresenter) {
    return _topBarComponentPresenter->AnimateCurrency(ToTopBarCurrency(currency),
                                                      origin->ScreenToWorld(origin->ScreenPosition()),
                                                      WindowLayer::PopUp, {}, FlyInSortingOrder, FlyInTime);
  }
  // Reached by rewards that are no bar currency, or by any reward when there is no bar. Experience
  // flies within the row itself; the rest show no flight.
  if (reward->Currency() == MissionConstants::NpcExpMissionRewardId) return item.AnimateNpcExperience(origin);
  return 0s;
}

void PTDMissionsPopUpController::ViewOnCloseWindowIntentEvent() {
  // Set before the base call, which closes the rows and so brings on OnMissionItemCloseEvent.
  _isClosing = true;
  MissionsPopUpController::ViewOnCloseWindowIntentEvent();
}

void PTDMissionsPopUpController::OnCloseView(PTDMissionsPopUpView& view) {
  _isClosing = true;
  MissionsPopUpController::OnCloseView(view);
  // The base drops the row subscriptions before it closes the rows, so OnMissionItemCloseEvent
  // cannot be relied on to return the handle here.
  ReturnTopBarHandle();
  if (_topBarComponentPresenter) _topBarComponentPresenter->StopAnimatingNew();
  // Drops a delayed update that would otherwise open rows after the view has closed.
  _heldChanges.Renew();
}

}  // namespace Plumtide::Scenes::Generic::Missions::MissionsPopUp
