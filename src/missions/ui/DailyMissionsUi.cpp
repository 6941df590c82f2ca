#include "missions/ui/DailyMissionsUi.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "framework/core/logging/CVLog.h"
#include "framework/core/time/Epoch.h"
#include "platform/container/Container.h"
#include "platform/scene/ViewTypes.h"

namespace CV::Framework::Missions::Daily::UI {
namespace {

using Core::MissionState;
using ::CV::Framework::Core::WindowSystem::Windows::IWindowController;

void CloseAll(std::vector<std::shared_ptr<CoreUI::IMissionListItemController>> items) {
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if (const auto controller = std::dynamic_pointer_cast<::CV::Framework::Core::MVC::IController>(*item))
      controller->Close();
  }
}

}  // namespace

// The row -------------------------------------------------------------------------------------------------------------

void DefaultDailyMissionListItemView::OnEndOfLifeTimestampUpdated(std::int32_t endOfLife) {
  for (const auto& timer : GetNode().GetComponentsInChildren<DailyMissionTimerComponent>()) timer->InitTimer(endOfLife);
}

void DefaultDailyMissionListItemView::OnStateChanged(MissionState state) {
  const bool reroll = Model->IsDeleteMissionAvailable();
  switch (state) {
    case MissionState::Start:
      return ShowState(false, false, true);
    case MissionState::None:
    case MissionState::InProcess:
      return ShowState(false, reroll, true);
    case MissionState::Completed:
      return ShowState(true, false, true);
    case MissionState::Collected:
      return ShowState(false, false, false);
    case MissionState::Waiting:
      return SetButtonsEnabled(false);
  }
}

void DefaultDailyMissionListItemView::ShowState(bool collect, bool reroll, bool enabled) {
  _collectButton->GetNode().SetActive(collect);
  if (_deleteMissionButton) {
    _deleteMissionButton->GetNode().SetActive(reroll);
  } else if (reroll) {
    CVLog::LogError(CoreUI::LogType::MissionsCoreUI, "Delete Mission button is not defined");
  }
  SetButtonsEnabled(enabled);
}

void DefaultDailyMissionListItemView::OnMissionRewardsUpdated(const std::vector<Core::MissionRewardPtr>& rewards) {
  const auto& slots = *_rewardList;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    slots[i]->SetConfig(Model->RewardSettings);
    slots[i]->SetReward(i < rewards.size() ? rewards[i] : nullptr);
  }
}

// The popup -----------------------------------------------------------------------------------------------------------

std::vector<Core::MissionPtr> DailyMissionsPopupController::GetMissionDataList() const {
  return CoreUI::OrderedMissions(_dailyMissionServiceModel->MissionGroupDataList(), true);
}

void DailyMissionsPopupController::OnApplyView(DailyMissionsPopupView& /*view*/) {
  // Placeholders fill every group that has an end, so the list is empty only without groups; nothing shows then.
  SpawnMissionItems(GetMissionDataList());
  _dailyMissionServiceModel->UpdateMissionsTimestamp().Subscribe(
      _compositeDisposable, [this](std::int64_t timestamp) { OnUpdateMissionTimestamp(timestamp); });
  _signalSubscriber->Subscribe(_compositeDisposable, [this](const Core::MissionGroupsUpdatedSignal& signal) {
    if (signal.MissionsGroupType == _dailyMissionService->ServiceType()) UpdateMissionItems(GetMissionDataList());
  });
}

void DailyMissionsPopupController::SpawnMissionItems(const std::vector<Core::MissionPtr>& missions) {
  for (const Core::MissionPtr& mission : missions) OpenMissionItem(mission);
}

void DailyMissionsPopupController::OpenMissionItem(const Core::MissionPtr& mission) {
  if (!View) return;
  const auto item = _dailyMissionItemManager->OpenMissionItem(
      View->MissionItemsParent(), std::make_shared<CoreUI::MissionListItemData>(mission),
      {this,
       [this](std::shared_ptr<CoreUI::IMissionListItemController> opened) { OnOpenMissionItemViewEvent(opened); }});
  if (!item) return;
  _openedItems.push_back(item);
  item->OnCloseEvent.Subscribe(_compositeDisposable,
                               [this](CoreUI::IMissionListItemController& closed) { OnMissionItemCloseEvent(closed); });
}

void DailyMissionsPopupController::UpdateMissionItems(const std::vector<Core::MissionPtr>& missions) {
  const auto isOpen = [this](std::int64_t identifier) {
    return std::ranges::any_of(_openedItems, [&](const auto& item) { return item->MissionIdentifier() == identifier; });
  };
  for (const Core::MissionPtr& mission : missions) {
    if (!isOpen(mission->Identifier())) OpenMissionItem(mission);
  }
  std::vector<std::shared_ptr<CoreUI::IMissionListItemController>> leaving;
  for (const auto& item : _openedItems) {
    if (std::ranges::none_of(missions,
                             [&](const auto& mission) { return mission->Identifier() == item->MissionIdentifier(); }))
      leaving.push_back(item);
  }
  CloseAll(std::move(leaving));
  SortItems();
}

void DailyMissionsPopupController::OnOpenMissionItemViewEvent(
    const std::shared_ptr<CoreUI::IMissionListItemController>& item) {
  if (!item) return;
  _missionItemsList.push_back(item);
  SortItems();
}

void DailyMissionsPopupController::OnMissionItemCloseEvent(CoreUI::IMissionListItemController& item) {
  std::erase_if(_openedItems, [&](const auto& opened) { return opened.get() == &item; });
  std::erase_if(_missionItemsList, [&](const auto& shown) { return shown.get() == &item; });
}

// The rows follow the list's order, however late each view comes.
void DailyMissionsPopupController::SortItems() {
  const auto ordered = GetMissionDataList();
  for (const auto& item : _missionItemsList) {
    const auto at = std::ranges::find(ordered, item->MissionIdentifier(), &Core::IMissionData::Identifier);
    if (at != ordered.end()) item->SetHierarchyIndex(static_cast<int>(at - ordered.begin()));
  }
}

void DailyMissionsPopupController::StopCountdown() {
  if (_timerText) RichTimerTextPool->Put(std::exchange(_timerText, nullptr));
  if (_timer) TimerPool->Put(std::exchange(_timer, nullptr));
}

void DailyMissionsPopupController::OnUpdateMissionTimestamp(std::int64_t timestamp) {
  StopCountdown();
  if (timestamp < Timers::Epoch::Current()) return;
  _timer = TimerPool->Get();
  _timer->StartTimer(timestamp, {this, [this] { StopCountdown(); }});
  if (!View || !View->TimerTextField()) return;
  _timerText = RichTimerTextPool->Get();
  _timerText->Init(*_timer, View->TimerTextField());
}

void DailyMissionsPopupController::OnCloseView(DailyMissionsPopupView& /*view*/) {
  _compositeDisposable.Renew();
  StopCountdown();
  CloseAll(std::exchange(_openedItems, {}));
  _missionItemsList.clear();
}

// The re-roll popup ---------------------------------------------------------------------------------------------------

void GiveUpDailyPopupController::OnApplyView(GiveUpDailyPopupView& view) {
  view.ConfirmButtonClickEvent.Subscribe(this, [this] { OnConfirm(); });
  const Core::MissionPtr mission = Model->Parameters ? Model->Parameters->MissionData : nullptr;
  std::int64_t currencySubtype = 0;
  std::int64_t priceAmount = 0;
  const bool found = _missionsShopManager->TryGetSkipMissionPrice(
      CoreUI::GroupOf(_missionsServiceModel->MissionGroupDataList(), mission), currencySubtype, priceAmount);
  SetPrice(currencySubtype, priceAmount);
  view.ShowPrice(found);
}

void GiveUpDailyPopupController::SetPrice(std::int64_t /*currencySubtype*/, std::int64_t priceAmount) {
  if (View && View->GiveUpPriceTextField()) View->GiveUpPriceTextField()->SetText(std::to_string(priceAmount));
}

// The server decides whether the player can pay.
void GiveUpDailyPopupController::OnConfirm() {
  if (_hasGivenUpMission || !Model->Parameters || !Model->Parameters->MissionData) return;
  _hasGivenUpMission = true;
  _missionsService->DeleteMission(Model->Parameters->MissionData);
  Close();
}

// The wiring ----------------------------------------------------------------------------------------------------------

std::shared_ptr<IWindowController> DailyMissionManager::GetNewMissionsPopUpController() {
  return WindowManager->Open<DailyMissionsPopupController>(nullptr, true);
}

std::shared_ptr<IWindowController> DailyMissionManager::GetNewGiveUpPopupController(
    std::shared_ptr<CoreUI::GiveUpPopupParameters> parameters) {
  return WindowManager->Open<GiveUpDailyPopupController>(std::move(parameters), true);
}

void DailyMissionManager::OnMissionFinished(const Core::MissionFinishedSignal& signal) {
  if (signal.GroupType != Core::MissionsGroupType::Daily) return;
  DailyMissionFinishedSignal finished;
  finished.MissionType = signal.MissionType;
  finished.OpenMissionCallback = {this, [this] { OnMissionCallback(); }};
  SignalSender->Send(finished);
}

std::shared_ptr<CoreUI::IMissionListItemController> DailyMissionItemManager::OpenMissionItem(
    Ref<Node> parent, std::shared_ptr<::CV::Framework::Core::MVC::Parameters::IParameters> inputData,
    CoreUI::ItemCreated onViewCreatedCallback) {
  return _viewManager->Open<DefaultDailyMissionListItemController>(
      std::move(inputData), std::move(parent),
      {onViewCreatedCallback.Owner(),
       [onViewCreatedCallback](const std::shared_ptr<DefaultDailyMissionListItemController>& controller) {
         onViewCreatedCallback(controller);
       }});
}

Task<Ref<DefaultDailyMissionListItemView>> DailyMissionListItemFactory::CreateMissionListItem(Ref<Node> parent) {
  return InstantiateObject<DefaultDailyMissionListItemView>(ItemAddress, std::move(parent));
}

Task<> DailyMissionListItemFactory::CreateInto(Ref<Node> parent, ::CV::Framework::Core::MVC::ViewCallback created) {
  const Ref<DefaultDailyMissionListItemView> view = co_await CreateMissionListItem(std::move(parent));
  created(view.Get());
}

void DailyMissionItemMapper::Initialize() {
  DailyMissionListItemFactory& factory = *_factory;
  _viewManager->Register<DefaultDailyMissionListItemController>(
      {&factory,
       [&factory](Ref<Node> parent, std::shared_ptr<::CV::Framework::Core::MVC::Parameters::IParameters> /*input*/,
                  ::CV::Framework::Core::MVC::ViewCallback created) {
         factory.CreateInto(std::move(parent), std::move(created));
       }});
}

void MissionsMapper::Initialize() {
  _registration->Register<DailyMissionsPopupController>(_factory.Get(), &MissionsPopUpFactory::CreateMissionsPopUp);
  _registration->Register<GiveUpDailyPopupController>(_factory.Get(), &MissionsPopUpFactory::CreateGiveUpPopUp);
}

void InstallDefaultDailyMissionsUi(Container& container) {
  container.Bind<DailyMissionListItemFactory>().NonLazy();
  container.Bind<DailyMissionItemMapper>().NonLazy();
  container.Bind<DailyMissionItemManager>().NonLazy();
  container.Bind<MissionsPopUpFactory>().NonLazy();
  container.Bind<MissionsMapper>().NonLazy();
  container.Bind<DailyMissionManager>().NonLazy();
}

void RegisterDefaultDailyMissionViews() {
  ViewTypes::Register<DefaultDailyMissionListItemView, CoreUI::MissionReward, DailyMissionTimerComponent,
                      DailyMissionsPopupView, GiveUpDailyPopupView>();
}

}  // namespace CV::Framework::Missions::Daily::UI
