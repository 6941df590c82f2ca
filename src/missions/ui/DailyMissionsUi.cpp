/*
 * Runs the stock daily missions screens: draws a row for its mission's state, opens rows and
 * popups, and binds it all into a scene's container. The managers open rows and windows by
 * controller type; the mappers tie those types to views, which the factories instantiate from
 * fixed addresses. The mappers' registrations therefore have to be in place before a manager opens
 * anything. Once a row exists, changes of state, end time and rewards reach it through its
 * overridden handlers, which read the rest from the row's model.
 */
#include "missions/ui/DailyMissionsUi.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "framework/core/logging/CVLog.h"
#include "framework/core/time/Epoch.h"
#include "missions/ui/DailyMissionsInstaller.h"
#include "missions/ui/MissionsInstaller.h"
#include "platform/container/Container.h"
#include "platform/scene/ViewTypes.h"

namespace CV::Framework::Missions::Daily::UI {
namespace {

using Core::MissionState;
using ::CV::Framework::Core::WindowSystem::Windows::IWindowController;

}  // namespace

// The row -------------------------------------------------------------------------------------------------------------

void DefaultDailyMissionListItemView::OnEndOfLifeTimestampUpdated(std::int32_t endOfLife) {
  for (const auto& timer : GetNode().GetComponentsInChildren<DailyMissionTimerComponent>()) timer->InitTimer(endOfLife);
}

// Picks the buttons for each state. A re-roll is offered only in None and InProcess, and there
// only when the model allows it: with a re-roll available InProcess gives ShowState(false, true,
// true), while Completed still gives (true, false, true).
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
      // Only locks the buttons and leaves their visibility as the previous state set it, so the
      // row keeps its shape while it waits.
      return SetButtonsEnabled(false);
  }
}

void DefaultDailyMissionListItemView::ShowState(bool collect, bool reroll, bool enabled) {
  _collectButton->GetNode().SetActive(collect);
  if (_deleteMissionButton) {
    _deleteMissionButton->GetNode().SetActive(reroll);
  } else if (reroll) {
    // A row may lack the re-roll button. That is logged only when the state wanted to show it, and
    // the rest of the row is still updated.
    CVLog::LogError(CoreUI::LogType::MissionsCoreUI, "Delete Mission button is not defined");
  }
  SetButtonsEnabled(enabled);
}

void DefaultDailyMissionListItemView::OnMissionRewardsUpdated(const std::vector<Core::MissionRewardPtr>& rewards) {
  const auto& slots = *_rewardList;
  // Goes over the slots, not the rewards: with three slots and two rewards the third slot gets
  // null, which clears what a longer list may have left there. Rewards beyond the last slot are
  // not shown.
  for (std::size_t i = 0; i < slots.size(); ++i) {
    slots[i]->SetConfig(Model->RewardSettings);
    slots[i]->SetReward(i < rewards.size() ? rewards[i] : nullptr);
  }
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
  // The view manager reports the concrete controller while the caller expects the interface, so
  // the callback is wrapped. The wrapper keeps the caller's owner rather than this manager, so it
  // stays bound to the same object as the original.
  return _viewManager->Open<DefaultDailyMissionListItemController>(
      std::move(inputData), std::move(parent),
      {onViewCreatedCallback.Owner(),
       [onViewCreatedCallback](const std::shared_ptr<DefaultDailyMissionListItemController>& controller) {
         onViewCreatedCallback(controller);
       }});
}

Task<> DailyMissionListItemFactory::CreateMissionListItem(
    Ref<Node> parent, std::shared_ptr<::CV::Framework::Core::MVC::Parameters::IParameters> /*parameters*/,
    ::CV::Framework::Core::MVC::ViewCallback created) {
  const Ref<DefaultDailyMissionListItemView> view =
      co_await InstantiateObject<DefaultDailyMissionListItemView>(ItemAddress, std::move(parent));
  created(view.Get());
}

void DailyMissionItemMapper::RegisterMissionItem() { Register<DefaultDailyMissionListItemController>(); }

Task<Ref<::CV::Framework::Core::WindowSystem::Windows::IWindowView>> MissionsPopUpFactory::CreateMissionsPopUp(
    Ref<Node> parent) {
  co_return co_await InstantiateObject<DailyMissionsPopupView>(PopUpAddress, std::move(parent));
}

Task<Ref<::CV::Framework::Core::WindowSystem::Windows::IWindowView>> MissionsPopUpFactory::CreateGiveUpPopUp(
    Ref<Node> parent) {
  co_return co_await InstantiateObject<GiveUpDailyPopupView>(GiveUpAddress, std::move(parent));
}

void MissionsMapper::Initialize() {
  // Pairs each popup controller with the factory method that builds its view.
  // GetNewMissionsPopUpController and GetNewGiveUpPopupController open by these same controller
  // types.
  _registration->Register<DailyMissionsPopupController>(_factory.Get(),
                                                        &CoreUI::IMissionsPopUpFactory::CreateMissionsPopUp);
  _registration->Register<GiveUpDailyPopupController>(_factory.Get(),
                                                      &CoreUI::IMissionsPopUpFactory::CreateGiveUpPopUp);
}

// The installer -------------------------------------------------------------------------------------------------------

template <class TInstaller>
void DailyMissionsInstaller<TInstaller>::Install(Container& container) {
  BindMissionItemFactory(container);
  BindMissionItemMapper(container);
  BindMissionItemManager(container);
  BindMissionsPopUpFactory(container);
  BindMissionsMapper(container);
  BindMissionsManager(container);
}

template <class TInstaller>
void DailyMissionsInstaller<TInstaller>::BindMissionItemFactory(Container& container) {
  container.Bind<DailyMissionListItemFactory>().NonLazy();
}

template <class TInstaller>
void DailyMissionsInstaller<TInstaller>::BindMissionItemMapper(Container& container) {
  container.Bind<DailyMissionItemMapper>().NonLazy();
}

template <class TInstaller>
void DailyMissionsInstaller<TInstaller>::BindMissionItemManager(Container& container) {
  // Bound under the daily interface alone, so this binding does not answer a request for the
  // general IMissionListItemManager.
  container.Bind<DailyMissionItemManager>().Only<CoreUI::IDailyMissionItemManager>().NonLazy();
}

template <class TInstaller>
void DailyMissionsInstaller<TInstaller>::BindMissionsPopUpFactory(Container& container) {
  container.Bind<MissionsPopUpFactory>().NonLazy();
}

template <class TInstaller>
void DailyMissionsInstaller<TInstaller>::BindMissionsMapper(Container& container) {
  container.Bind<MissionsMapper>().NonLazy();
}

template <class TInstaller>
void DailyMissionsInstaller<TInstaller>::BindMissionsManager(Container& container) {
  // The binding is narrowed to the listed types, so the two lifecycle interfaces have to be named
  // for the container to start and dispose of the manager.
  container.Bind<DailyMissionManager>().Only<CoreUI::IDailyMissionManager, IInitializable, IDisposable>().NonLazy();
}

// The base's member functions are defined in this source file, so each installer that derives from
// it needs an explicit instantiation here, or linking fails on the missing members.
template class DailyMissionsInstaller<DefaultDailyMissionsInstaller>;
template class DailyMissionsInstaller<Plumtide::Scenes::Generic::Missions::PTDMissionsInstaller>;

void RegisterDefaultDailyMissionViews() {
  ViewTypes::Register<DefaultDailyMissionListItemView, CoreUI::MissionReward, DailyMissionTimerComponent,
                      DailyMissionsPopupView, GiveUpDailyPopupView>();
}

}  // namespace CV::Framework::Missions::Daily::UI
