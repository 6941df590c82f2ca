#pragma once

// What every missions popup does, the game's and the stock daily one: it lists the missions of a service in their
// order, keeps the rows in step with the service while it is open, and counts down to the next change of missions.
// A popup says whose missions it shows and which rows it makes by its getters.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/core/mvc/Controller.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/time/Epoch.h"
#include "framework/core/time/TimerPool.h"
#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowModel.h"
#include "framework/core/windows/WindowView.h"
#include "missions/service/MissionService.h"
#include "missions/ui/MissionListItem.h"
#include "missions/ui/MissionsUiContracts.h"
#include "platform/scene/Wired.h"
#include "platform/widgets/Label.h"
#include "ui/timers/RichTimerText.h"

namespace CV::Framework::Missions::Core::UI {

class MissionsPopUpModel : public ::CV::Framework::Core::WindowSystem::Windows::WindowModel {};

/// `TModel` is a MissionsPopUpModel.
template <class TModel>
class MissionsPopUpView : public ::CV::Framework::Core::WindowSystem::Windows::WindowView<TModel> {
 public:
  /// Where the rows go.
  Ref<Node> MissionItemsParent() const { return _missionItemsParent; }
  /// None where the popup shows no countdown.
  Ref<Label> TimerTextField() const { return _timerTextField; }

 private:
  Wired<Node> _missionItemsParent{this, "missionItemsParent"};
  Wired<Label> _timerTextField{this, "timerTextField", nullptr};
};

/// `TView` is a MissionsPopUpView, `TModel` a MissionsPopUpModel. The rows open at once, and count among
/// `MissionItemsList` once their views have come; however late each comes, the rows on the screen follow the order of
/// `GetMissionDataList`.
template <class TView, class TModel>
class MissionsPopUpController : public ::CV::Framework::Core::WindowSystem::Windows::WindowController<TView, TModel> {
  using WindowController = ::CV::Framework::Core::WindowSystem::Windows::WindowController<TView, TModel>;

 public:
  ::CV::Framework::Core::WindowSystem::WindowLayer Layer() const override {
    return ::CV::Framework::Core::WindowSystem::WindowLayer::PopUp;
  }

  /// The rows whose views exist, in the order in which they came.
  const std::vector<std::shared_ptr<IMissionListItemController>>& MissionItemsList() const { return _missionItemsList; }

  /// The missions of the service's groups, padded where the popup asks for it: completed and not collected first,
  /// then those in process, then the collected.
  virtual std::vector<MissionPtr> GetMissionDataList() const {
    return OrderedMissions(MissionServiceModel().MissionGroupDataList(), ShouldFillWithEmptyMissions());
  }

 protected:
  /// Makes the rows and their views.
  virtual IMissionListItemManager& ListItemManager() const = 0;
  virtual IMissionService& MissionService() const = 0;
  virtual IMissionServiceModel& MissionServiceModel() const = 0;
  /// Whether each group is padded with done rows up to its count.
  virtual bool ShouldFillWithEmptyMissions() const { return true; }

  virtual void SpawnMissionItems(const std::vector<MissionPtr>& missions) {
    for (const MissionPtr& mission : missions) OpenMissionItem(std::make_shared<MissionListItemData>(mission));
  }

  /// The row at once, or none; it counts among the rows when its view has come.
  virtual std::shared_ptr<IMissionListItemController> OpenMissionItem(std::shared_ptr<IMissionListItemData> data) {
    if (!this->View) return nullptr;
    auto item = ListItemManager().OpenMissionItem(
        this->View->MissionItemsParent(), std::move(data),
        {this, [this](std::shared_ptr<IMissionListItemController> opened) { OnOpenMissionItemViewEvent(opened); }});
    if (!item) return nullptr;
    _openedItems.push_back(item);
    item->OnCloseEvent.Subscribe(_compositeDisposable,
                                 [this](IMissionListItemController& closed) { OnMissionItemCloseEvent(closed); });
    return item;
  }

  /// When the service has no mission to show.
  virtual void NoMissions() {}
  /// When a countdown text starts, before it first shows.
  virtual void OnTimerStart(::CV::Framework::UI::Timers::RichTimerText& /*timerText*/) {}

  /// Opens a row for each new mission and closes those whose mission has gone.
  virtual void UpdateMissionItems(const std::vector<MissionPtr>& missions) {
    OpenNewMissionItems(missions);
    CloseGoneMissionItems(missions, [](const IMissionListItemController&) { return false; });
    SortItems();
  }

  virtual void OnOpenMissionItemViewEvent(const std::shared_ptr<IMissionListItemController>& item) {
    if (!item) return;
    _missionItemsList.push_back(item);
    SortItems();
  }

  virtual void OnMissionItemCloseEvent(IMissionListItemController& item) {
    std::erase_if(_openedItems, [&](const auto& opened) { return opened.get() == &item; });
    std::erase_if(_missionItemsList, [&](const auto& shown) { return shown.get() == &item; });
  }

  /// Each time the time of the next change is set, after the countdown has started or not.
  virtual void OnUpdateMissionTimestampChanged(std::int64_t /*timestamp*/) {}

  void OnApplyView(TView& /*view*/) override {
    const std::vector<MissionPtr> missions = GetMissionDataList();
    if (missions.empty()) {
      NoMissions();
    } else {
      SpawnMissionItems(missions);
    }
    MissionServiceModel().UpdateMissionsTimestamp().Subscribe(
        _compositeDisposable, [this](std::int64_t timestamp) { OnUpdateMissionTimestampUpdated(timestamp); });
    _signalSubscriber->Subscribe(_compositeDisposable, [this](const MissionGroupsUpdatedSignal& signal) {
      if (signal.MissionsGroupType == MissionService().ServiceType()) UpdateMissionItems(GetMissionDataList());
    });
  }

  void OnCloseView(TView& /*view*/) override {
    _compositeDisposable.Renew();
    StopCountdown();
    CloseItems(std::exchange(_openedItems, {}));
    _missionItemsList.clear();
  }

  /// The rows go first, from the last to the first.
  void ViewOnCloseWindowIntentEvent() override {
    CloseItems(_openedItems);
    WindowController::ViewOnCloseWindowIntentEvent();
  }

  /// Opens a row, in list order, for each mission that has none.
  void OpenNewMissionItems(const std::vector<MissionPtr>& missions) {
    for (const MissionPtr& mission : missions) {
      if (!IsOpenFor(mission->Identifier())) OpenMissionItem(std::make_shared<MissionListItemData>(mission));
    }
  }

  /// Closes, from the last to the first, the rows whose mission is not in the list, but for those that `held` keeps.
  template <class Held>
  void CloseGoneMissionItems(const std::vector<MissionPtr>& missions, Held held) {
    std::vector<std::shared_ptr<IMissionListItemController>> leaving;
    for (const auto& item : _openedItems) {
      if (held(*item)) continue;
      if (std::ranges::none_of(
              missions, [&](const MissionPtr& mission) { return mission->Identifier() == item->MissionIdentifier(); }))
        leaving.push_back(item);
    }
    CloseItems(std::move(leaving));
  }

  /// Whether a row is open for the mission, with or without its view.
  bool IsOpenFor(std::int64_t identifier) const {
    return std::ranges::any_of(_openedItems, [&](const auto& item) { return item->MissionIdentifier() == identifier; });
  }

  /// Closes the rows, from the last to the first.
  static void CloseItems(std::vector<std::shared_ptr<IMissionListItemController>> items) {
    for (auto item = items.rbegin(); item != items.rend(); ++item) CloseItem(*item);
  }

  static void CloseItem(const std::shared_ptr<IMissionListItemController>& item) {
    if (const auto controller = std::dynamic_pointer_cast<::CV::Framework::Core::MVC::IController>(item))
      controller->Close();
  }

  /// Each row whose mission is in the list takes its place in it among its siblings.
  void SortItems() const {
    const std::vector<MissionPtr> ordered = GetMissionDataList();
    for (const auto& item : _missionItemsList) {
      const auto at = std::ranges::find(ordered, item->MissionIdentifier(), &IMissionData::Identifier);
      if (at != ordered.end()) item->SetHierarchyIndex(static_cast<int>(at - ordered.begin()));
    }
  }

  /// Rows that are open, with or without their views.
  const std::vector<std::shared_ptr<IMissionListItemController>>& OpenedItems() const { return _openedItems; }

  /// What is subscribed while the view is applied.
  Scope _compositeDisposable{this};

 private:
  void OnUpdateMissionTimestampUpdated(std::int64_t timestamp) {
    StopCountdown();
    if (timestamp >= ::CV::Framework::Core::Timers::Epoch::Current()) {
      _timer = TimerPool->Get();
      _timer->StartTimer(timestamp, {this, [this] { StopCountdown(); }});
      if (this->View && this->View->TimerTextField()) {
        _timerText = RichTimerTextPool->Get();
        OnTimerStart(*_timerText);
        _timerText->Init(*_timer, this->View->TimerTextField());
      }
    }
    OnUpdateMissionTimestampChanged(timestamp);
  }

  void StopCountdown() {
    if (_timerText) RichTimerTextPool->Put(std::exchange(_timerText, nullptr));
    if (_timer) TimerPool->Put(std::exchange(_timer, nullptr));
  }

  Inject<::CV::Framework::Core::Signals::ISignalSubscriber> _signalSubscriber;
  Inject<::CV::Framework::Core::Timers::TimerPool> TimerPool;
  Inject<::CV::Framework::UI::Timers::RichTimerTextPool> RichTimerTextPool;

  std::vector<std::shared_ptr<IMissionListItemController>> _missionItemsList;
  std::vector<std::shared_ptr<IMissionListItemController>> _openedItems;
  std::shared_ptr<::CV::Framework::Core::Timers::ITimer> _timer;
  std::shared_ptr<::CV::Framework::UI::Timers::RichTimerText> _timerText;
};

}  // namespace CV::Framework::Missions::Core::UI
