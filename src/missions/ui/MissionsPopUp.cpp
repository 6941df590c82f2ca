#include "missions/ui/MissionsPopUp.h"

#include <algorithm>

#include "framework/core/logging/CVLog.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/time/Epoch.h"
#include "missions/daily/MissionConstants.h"
#include "platform/tasks/Waits.h"
#include "social/friends/FriendLevelUp.h"
#include "ui/inventory/IInventoryService.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using CV::Framework::Core::WindowSystem::Windows::WindowController;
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
  return left >= 24h ? R"(d\d\ hh\h\ mm\m)" : R"(h\h\ mm\m\ ss\s)";
}

void PTDMissionsPopUpView::SetNotClosable() {
  _closeButton->GetNode().SetActive(false);
  SetCloseOnClickOutside(false);
}

Task<> PTDMissionsPopUpView::EnableRaycaster(bool enabled) {
  co_await WaitUntil([this] { return GetNode().IsActiveInHierarchy(); });
  _graphicRaycaster->SetActive(!enabled);
}

// The game pads no group with placeholders.
std::vector<Core::MissionPtr> PTDMissionsPopUpController::GetMissionDataList() const {
  return MissionsUI::OrderedMissions(_missionsDailyServiceModel->MissionGroupDataList(), false);
}

void PTDMissionsPopUpController::OnApplyView(PTDMissionsPopUpView& view) {
  const auto missions = GetMissionDataList();
  if (missions.empty()) {
    NoMissions();
  } else {
    SpawnMissionItems(missions);
  }
  _missionsDailyServiceModel->UpdateMissionsTimestamp().Subscribe(
      _whileShown, [this](std::int64_t timestamp) { OnUpdateMissionTimestamp(timestamp); });
  _signalSubscriber->Subscribe(_whileShown, [this](const Core::MissionGroupsUpdatedSignal& signal) {
    if (signal.MissionsGroupType == _missionsDailyService->ServiceType()) UpdateMissionItems(GetMissionDataList());
  });
  view.EnableRaycaster(false);
  if (_topBarComponentPresenter) UpdateTopBarCurrencies(missions, true);
}

void PTDMissionsPopUpController::SetTopBar(TopBarComponentPresenter& topBar) {
  _topBarComponentPresenter = &topBar;
  if (View) UpdateTopBarCurrencies(GetMissionDataList(), true);
}

void PTDMissionsPopUpController::SpawnMissionItems(const std::vector<Core::MissionPtr>& missions) {
  for (const auto& mission : missions) OpenMissionItem(mission);
  UpdateTopBarCurrencies(missions, true);
}

void PTDMissionsPopUpController::OpenMissionItem(const Core::MissionPtr& mission) {
  if (!View) return;
  const auto item = _missionsDailyItemManager->OpenMissionItem(
      View->MissionItemsParent(), std::make_shared<MissionsUI::MissionListItemData>(mission),
      {this, [this](std::shared_ptr<MissionsUI::IMissionListItemController> opened) { OnItemViewCreated(opened); }});
  if (!item) return;
  _openedItems.push_back(item);
  item->OnCloseEvent.Subscribe(_whileShown,
                               [this](MissionsUI::IMissionListItemController& closed) { OnItemClosed(closed); });
}

void PTDMissionsPopUpController::OnItemViewCreated(std::shared_ptr<MissionsUI::IMissionListItemController> opened) {
  const auto item = std::dynamic_pointer_cast<IPTDMissionListItemController>(opened);
  if (!item) return;
  if (_noMissionsObject) _noMissionsObject->Destroy();
  _noMissionsObject = nullptr;
  _hasNoMissionsObject = false;
  _missionItems.push_back(item);
  item->CollectClicked.Subscribe(_whileShown, [this](IPTDMissionListItemController& row) { OnCollectClicked(row); });
  item->MissionCollected.Subscribe(_whileShown,
                                   [this](IPTDMissionListItemController& row) { OnMissionCollected(row); });
  SortItems();
}

void PTDMissionsPopUpController::SortItems() {
  const auto ordered = GetMissionDataList();
  for (const auto& item : _missionItems) {
    const auto at = std::ranges::find(ordered, item->MissionIdentifier(), &Core::IMissionData::Identifier);
    if (at != ordered.end()) item->SetHierarchyIndex(static_cast<int>(at - ordered.begin()));
  }
}

void PTDMissionsPopUpController::OnItemClosed(MissionsUI::IMissionListItemController& closed) {
  std::erase_if(_openedItems, [&](const auto& item) { return item.get() == &closed; });
  std::erase_if(_missionItems, [&](const auto& item) {
    return static_cast<MissionsUI::IMissionListItemController*>(item.get()) == &closed;
  });
  std::erase_if(_animating, [&](const auto* item) {
    return static_cast<const MissionsUI::IMissionListItemController*>(item) == &closed;
  });
  if (!AnyManuallyControlled()) {
    _heldChanges.Renew();
    After(HeldChangesDelay, {_heldChanges, [this] { ApplyPendingUpdatedMission(); }});
  }
  if (!_isClosing && State() != WindowState::Close && _openedItems.empty() && !_hasNoMissionsObject) NoMissions();
}

bool PTDMissionsPopUpController::AnyManuallyControlled() const {
  return std::ranges::any_of(_missionItems, [](const auto& item) { return item->ManuallyControlled(); });
}

bool PTDMissionsPopUpController::IsOpenFor(std::int64_t identifier) const {
  return std::ranges::any_of(_openedItems, [&](const auto& item) { return item->MissionIdentifier() == identifier; });
}

// A row that shows its rewards flying in keeps its place until it closes; what changed meanwhile comes after.
void PTDMissionsPopUpController::UpdateMissionItems(std::vector<Core::MissionPtr> missions) {
  _pendingUpdatedMissionList = missions;
  if (!AnyManuallyControlled()) ApplyPendingUpdatedMission();
  for (std::size_t i = _openedItems.size(); i-- > 0;) {
    if (i >= _openedItems.size()) continue;
    const auto item = _openedItems[i];
    const auto row = std::dynamic_pointer_cast<IPTDMissionListItemController>(item);
    if (row && row->ManuallyControlled()) continue;
    const bool kept = std::ranges::any_of(
        missions, [&](const auto& mission) { return mission->Identifier() == item->MissionIdentifier(); });
    if (!kept) {
      if (const auto controller = std::dynamic_pointer_cast<CV::Framework::Core::MVC::IController>(item))
        controller->Close();
    }
  }
  SortItems();
}

void PTDMissionsPopUpController::ApplyPendingUpdatedMission() {
  if (!_pendingUpdatedMissionList) return;
  const auto pending = std::move(*_pendingUpdatedMissionList);
  _pendingUpdatedMissionList.reset();
  for (const auto& mission : pending) {
    if (!IsOpenFor(mission->Identifier())) OpenMissionItem(mission);
  }
  UpdateTopBarCurrencies(pending, false);
  SortItems();
}

void PTDMissionsPopUpController::NoMissions() {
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
  if (_openedItems.empty() && _hasNoMissionsObject) {
    _noMissionsObject = placeholder;
    co_return;
  }
  placeholder->Destroy();
  _hasNoMissionsObject = false;
}

void PTDMissionsPopUpController::StopCountdown() {
  if (_timerText) _richTimerTextPool->Put(std::exchange(_timerText, nullptr));
  if (_timer) _timerPool->Put(std::exchange(_timer, nullptr));
}

void PTDMissionsPopUpController::OnUpdateMissionTimestamp(std::int64_t timestamp) {
  StopCountdown();
  const std::int64_t now = Timers::Epoch::Current();
  if (timestamp >= now) {
    _timer = _timerPool->Get();
    _timer->StartTimer(timestamp, {this, [this] { StopCountdown(); }});
    if (View && View->TimerTextField()) {
      _timerText = _richTimerTextPool->Get();
      _timerText->SetCustomTimerTemplate(&GetTimerFormat);
      _timerText->Init(*_timer, View->TimerTextField());
    }
  }
  if (View) View->ShowTimer(now < timestamp);
}

void PTDMissionsPopUpController::UpdateTopBarCurrencies(const std::vector<Core::MissionPtr>& missions,
                                                        bool overrideTemp) {
  if (!_topBarComponentPresenter) return;
  std::vector<CurrencyType> currencies;
  for (const auto& mission : missions) {
    const auto game = std::dynamic_pointer_cast<Services::Missions::PTDMissionData>(mission);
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
  if (_topBarOperationHandle && _topBarComponentPresenter)
    _topBarComponentPresenter->ReturnManualOperationHandle(*_topBarOperationHandle);
  _topBarOperationHandle.reset();
}

void PTDMissionsPopUpController::OnCollectClicked(IPTDMissionListItemController& item) {
  if (!HasCurrency(item) || !_topBarComponentPresenter) return;
  // A second collect before the first has flown would leave the first handle out for good, and the bar frozen.
  ReturnTopBarHandle();
  _topBarOperationHandle = _topBarComponentPresenter->GetManualOperationHandle();
}

void PTDMissionsPopUpController::OnMissionCollected(IPTDMissionListItemController& item) {
  if (std::ranges::count(_animating, &item) > 0) return;
  const auto held = std::ranges::find_if(_missionItems, [&](const auto& row) { return row.get() == &item; });
  if (held == _missionItems.end()) return;
  _animating.push_back(&item);
  AnimateMissionRewards(*held);
  for (const auto& other : _missionItems) {
    if (other.get() != &item && other->MissionGiverNpcId() == item.MissionGiverNpcId()) other->UpdateNpcExperience();
  }
}

Task<> PTDMissionsPopUpController::AnimateMissionRewards(std::shared_ptr<IPTDMissionListItemController> item) {
  if (View) View->EnableRaycaster(false);
  if (HasCurrency(*item) && _topBarComponentPresenter) {
    // The new balance may never differ from the shown one (with touches off the wait would be endless).
    const Ref<TopBarComponentPresenter> topBar = _topBarComponentPresenter;
    co_await WaitUntil([topBar] { return !topBar || topBar->HasChangedValues(); }, BalanceWaitLimit);
  }
  Seconds longest{};
  for (const Core::MissionRewardPtr& reward : item->MissionRewardList()) {
    try {
      longest = std::max(longest, AnimateMissionReward(*item, reward));
    } catch (const std::exception& error) {
      CVLog::LogException(error, "a mission's reward");
    }
  }
  co_await Delay(longest + RewardsShownFor);
  ReturnTopBarHandle();
  item->DoClose();
  co_await _friendLevelUpService->ShowAvailableLevelUpPopUps();
  if (View) View->EnableRaycaster(true);
}

Seconds PTDMissionsPopUpController::AnimateMissionReward(IPTDMissionListItemController& item,
                                                         const Core::MissionRewardPtr& reward) {
  const Ref<Node> origin = item.GetAnimationOriginForReward(reward);
  if (!origin) return 0s;
  const CurrencyType currency = _inventoryService->GetCurrencyType(reward->Currency());
  if (currency != CurrencyType::None && _topBarComponentPresenter) {
    return _topBarComponentPresenter->AnimateCurrency(ToTopBarCurrency(currency),
                                                      origin->ScreenToWorld(origin->ScreenPosition()),
                                                      WindowLayer::PopUp, {}, FlyInSortingOrder, FlyInTime);
  }
  if (reward->Currency() == MissionConstants::NpcExpMissionRewardId) return item.AnimateNpcExperience(origin);
  return 0s;
}

void PTDMissionsPopUpController::ViewOnCloseWindowIntentEvent() {
  _isClosing = true;
  for (std::size_t i = _openedItems.size(); i-- > 0;) {
    if (i >= _openedItems.size()) continue;
    if (const auto controller = std::dynamic_pointer_cast<CV::Framework::Core::MVC::IController>(_openedItems[i]))
      controller->Close();
  }
  WindowController::ViewOnCloseWindowIntentEvent();
}

void PTDMissionsPopUpController::OnCloseView(PTDMissionsPopUpView&) {
  _isClosing = true;
  _whileShown.Renew();
  StopCountdown();
  for (std::size_t i = _openedItems.size(); i-- > 0;) {
    if (i >= _openedItems.size()) continue;
    if (const auto controller = std::dynamic_pointer_cast<CV::Framework::Core::MVC::IController>(_openedItems[i]))
      controller->Close();
  }
  ReturnTopBarHandle();
  if (_topBarComponentPresenter) _topBarComponentPresenter->StopAnimatingNew();
  _heldChanges.Renew();
}

}  // namespace Plumtide::Scenes::Generic::Missions::MissionsPopUp
