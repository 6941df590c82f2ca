#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/core/signals/SignalBus.h"
#include "framework/core/time/TimerPool.h"
#include "missions/ui/MissionItems.h"
#include "missions/ui/MissionsPopUpController.h"
#include "ui/timers/RichTimerText.h"
#include "ui/topbar/TopBarAttaching.h"

namespace Plumtide::Services::Friends {
class IFriendLevelUpService;
}

namespace Plumtide::Scenes::Generic::Missions::MissionsPopUp {

using UI::TopBar::Attaching::ITopBarInteractable;

using UI::TopBar::TopBarComponentPresenter;

namespace Core = CV::Framework::Missions::Core;
namespace MissionsUI = CV::Framework::Missions::Core::UI;
using MissionItems::IPTDMissionListItemController;

/// What shows while there is no mission.
class IPTDMissionFactory {
 public:
  virtual ~IPTDMissionFactory() = default;
  virtual Task<Ref<Node>> GetNoMissionsObject(Ref<Node> parent) = 0;
};

class PTDMissionsPopUpModel final : public MissionsUI::MissionsPopUpModel {};

class PTDMissionsPopUpView final : public MissionsUI::MissionsPopUpView<PTDMissionsPopUpModel> {
 public:
  void ShowTimer(bool shown) { _missionUpdateTimerContainer->SetActive(shown); }
  /// For the missions tutorial.
  void SetNotClosable();
  /// Off, the popup takes no touches.
  Task<> EnableRaycaster(bool enabled);

 private:
  void OnShowEndEvent() override { EnableRaycaster(true); }

  Wired<Node> _missionUpdateTimerContainer{this, "missionUpdateTimerContainer"};
  Wired<Node> _scalingLayoutGroup{this, "scalingLayoutGroup"};
  /// Covers the popup while it takes no touches.
  Wired<Node> _graphicRaycaster{this, "graphicRaycaster"};
  Wired<Button> _closeButton{this, "closeButton"};
};

/// The player's missions, one row each: completed ones first, then those in process, then the collected. The list
/// follows the service while the popup is open, but waits while a row shows its rewards flying in.
class PTDMissionsPopUpController final
    : public MissionsUI::MissionsPopUpController<PTDMissionsPopUpView, PTDMissionsPopUpModel>,
      public ITopBarInteractable {
 public:
  DESCRIBE_BASES(PTDMissionsPopUpController, ITopBarInteractable)

  /// How long a collect waits at most for the server's new balance before the rewards fly all the same.
  static constexpr Seconds BalanceWaitLimit = 3s;
  static constexpr Seconds HeldChangesDelay = 500ms;

  /// The countdown until the missions change: days, hours and minutes, or hours, minutes and seconds.
  static std::string GetTimerFormat(Seconds left);

  void SetTopBar(TopBarComponentPresenter& topBar) override;

  /// The rows whose views exist, in the order in which they came.
  std::vector<std::shared_ptr<IPTDMissionListItemController>> MissionItems() const;

 private:
  MissionsUI::IMissionListItemManager& ListItemManager() const override { return *_missionsDailyItemManager; }
  Core::IMissionService& MissionService() const override { return *_missionsDailyService; }
  Core::IMissionServiceModel& MissionServiceModel() const override { return *_missionsDailyServiceModel; }
  bool ShouldFillWithEmptyMissions() const override { return false; }

  void OnApplyView(PTDMissionsPopUpView& view) override;
  void OnCloseView(PTDMissionsPopUpView& view) override;
  void ViewOnCloseWindowIntentEvent() override;
  void SpawnMissionItems(const std::vector<Core::MissionPtr>& missions) override;
  void NoMissions() override;
  void OnTimerStart(CV::Framework::UI::Timers::RichTimerText& timerText) override;
  void UpdateMissionItems(const std::vector<Core::MissionPtr>& missions) override;
  void OnOpenMissionItemViewEvent(const std::shared_ptr<MissionsUI::IMissionListItemController>& item) override;
  void OnMissionItemCloseEvent(MissionsUI::IMissionListItemController& item) override;
  void OnUpdateMissionTimestampChanged(std::int64_t timestamp) override;

  void ApplyPendingUpdatedMission();
  bool AnyManuallyControlled() const;
  Task<> ShowNoMissionsObject();
  void UpdateTopBarCurrencies(const std::vector<Core::MissionPtr>& missions, bool overrideTemp);

  void OnCollectClicked(IPTDMissionListItemController& item);
  void OnMissionCollected(IPTDMissionListItemController& item);
  Task<> AnimateMissionRewards(std::shared_ptr<IPTDMissionListItemController> item);
  Seconds AnimateMissionReward(IPTDMissionListItemController& item, const Core::MissionRewardPtr& reward);
  bool HasCurrency(const IPTDMissionListItemController& item) const;
  void ReturnTopBarHandle();

  Inject<MissionsUI::IDailyMissionItemManager> _missionsDailyItemManager;
  Inject<Core::IDailyMissionService> _missionsDailyService;
  Inject<Core::IDailyMissionServiceModel> _missionsDailyServiceModel;
  Inject<Services::Friends::IFriendLevelUpService> _friendLevelUpService;
  Inject<Services::Inventory::IInventoryService> _inventoryService;
  Inject<IPTDMissionFactory> _missionFactory;

  std::optional<std::vector<Core::MissionPtr>> _pendingUpdatedMissionList;
  bool _hasNoMissionsObject = false;
  Ref<Node> _noMissionsObject;
  Ref<TopBarComponentPresenter> _topBarComponentPresenter;
  std::optional<std::uint32_t> _topBarOperationHandle;
  /// The row whose collect took the handle, until it is returned.
  const IPTDMissionListItemController* _handleTakenFor = nullptr;
  /// Each row's rewards fly once, however often it reports its collection.
  std::vector<const IPTDMissionListItemController*> _animating;
  bool _isClosing = false;
  Scope _heldChanges{this};
};

}  // namespace Plumtide::Scenes::Generic::Missions::MissionsPopUp
