#pragma once

// The framework's own daily missions screens: a plain missions popup, its rows and a re-roll popup, with the managers,
// factories and mappers that put them into a scene. The game installs its own screens instead (MissionsInstaller.h);
// these serve a scene that wants the missions without the game's look, put into it by DefaultDailyMissionsInstaller
// (DailyMissionsInstaller.h).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/PtdFactory.h"
#include "framework/config/localization/LocalizedText.h"
#include "framework/core/mvc/Controller.h"
#include "framework/core/mvc/View.h"
#include "framework/core/mvc/ViewManager.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/time/TimerPool.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"
#include "missions/daily/DailyMissions.h"
#include "missions/service/MissionService.h"
#include "missions/ui/GiveUpPopupController.h"
#include "missions/ui/MissionItems.h"
#include "missions/ui/MissionListItem.h"
#include "missions/ui/MissionManager.h"
#include "missions/ui/MissionsPopUpController.h"
#include "missions/ui/MissionsUiContracts.h"
#include "platform/tweens/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "ui/timers/RichTimerText.h"

namespace CV::Framework::Missions::Daily::UI {

namespace Core = ::CV::Framework::Missions::Core;
namespace CoreUI = ::CV::Framework::Missions::Core::UI;

/// Sent by the stock daily manager for each finished daily mission. Nothing listens to it.
struct DailyMissionFinishedSignal : Signal {
  DESCRIBE(DailyMissionFinishedSignal, (Signal), (MissionType))

  std::int32_t MissionType = 0;
  Action OpenMissionCallback;
};

/// The time left of a stock row's mission.
class DailyMissionTimerComponent final : public CoreUI::MissionTimerComponent {};

/// A stock row: the mission's picture, objective, progress and rewards, and its buttons.
class DefaultDailyMissionListItemView final : public CoreUI::MissionListItemView<CoreUI::MissionListItemModel> {
 private:
  void OnStateChanged(Core::MissionState state) override;
  void OnEndOfLifeTimestampUpdated(std::int32_t endOfLife) override;
  void OnMissionRewardsUpdated(const std::vector<Core::MissionRewardPtr>& rewards) override;
  void ShowState(bool collect, bool reroll, bool enabled);

  WiredList<CoreUI::MissionReward> _rewardList{this, "rewardList", {}};
};

/// The behaviour of a stock row, with the daily service and manager.
class DefaultDailyMissionListItemController final
    : public CoreUI::MissionListItemController<DefaultDailyMissionListItemView, CoreUI::MissionListItemModel> {
 private:
  Core::IMissionService& MissionService() override { return *_dailyMissionService; }
  CoreUI::IMissionManager& MissionManager() override { return *_dailyMissionManager; }

  Inject<Core::IDailyMissionService> _dailyMissionService;
  Inject<CoreUI::IDailyMissionManager> _dailyMissionManager;
};

class DailyMissionsPopupModel final : public CoreUI::MissionsPopUpModel {};

class DailyMissionsPopupView final : public CoreUI::MissionsPopUpView<DailyMissionsPopupModel> {};

/// The player's daily missions, one row each, completed ones first, padded with done rows up to each group's count,
/// and the time until they change.
class DailyMissionsPopupController final
    : public CoreUI::MissionsPopUpController<DailyMissionsPopupView, DailyMissionsPopupModel> {
 private:
  CoreUI::IMissionListItemManager& ListItemManager() const override { return *_dailyMissionItemManager; }
  Core::IMissionService& MissionService() const override { return *_dailyMissionService; }
  Core::IMissionServiceModel& MissionServiceModel() const override { return *_dailyMissionServiceModel; }

  Inject<CoreUI::IDailyMissionItemManager> _dailyMissionItemManager;
  Inject<Core::IDailyMissionService> _dailyMissionService;
  Inject<Core::IDailyMissionServiceModel> _dailyMissionServiceModel;
};

class GiveUpDailyPopupModel final : public CoreUI::GiveUpPopupModel {};

class GiveUpDailyPopupView final : public CoreUI::GiveUpPopupView<GiveUpDailyPopupModel> {};

/// Asks the player to confirm a re-roll, with its price as a plain number.
class GiveUpDailyPopupController final
    : public CoreUI::GiveUpPopupController<Core::IDailyMissionService, Core::IDailyMissionServiceModel,
                                           GiveUpDailyPopupView, GiveUpDailyPopupModel> {};

/// Opens the stock popups, and tells of each finished daily mission.
class DailyMissionManager final : public CoreUI::MissionManager, public CoreUI::IDailyMissionManager {
 public:
  DESCRIBE_BASES(DailyMissionManager, CoreUI::IDailyMissionManager, CoreUI::IMissionManager)

 private:
  std::shared_ptr<::CV::Framework::Core::WindowSystem::Windows::IWindowController> GetNewMissionsPopUpController()
      override;
  std::shared_ptr<::CV::Framework::Core::WindowSystem::Windows::IWindowController> GetNewGiveUpPopupController(
      std::shared_ptr<CoreUI::GiveUpPopupParameters> parameters) override;
  void OnMissionFinished(const Core::MissionFinishedSignal& signal) override;
};

/// A stock row for every mission.
class DailyMissionItemManager final : public Object, public CoreUI::IDailyMissionItemManager {
 public:
  DESCRIBE_BASES(DailyMissionItemManager, CoreUI::IDailyMissionItemManager, CoreUI::IMissionListItemManager)

  std::shared_ptr<CoreUI::IMissionListItemController> OpenMissionItem(
      Ref<Node> parent, std::shared_ptr<::CV::Framework::Core::MVC::Parameters::IParameters> inputData,
      CoreUI::ItemCreated onViewCreatedCallback) override;

 private:
  Inject<::CV::Framework::Core::MVC::Managers::IViewManager> _viewManager;
};

class DailyMissionListItemFactory final : public Plumtide::Engine::Core::PtdFactory,
                                          public CoreUI::IMissionListItemFactory {
 public:
  DESCRIBE_BASES(DailyMissionListItemFactory, Plumtide::Engine::Core::PtdFactory, CoreUI::IMissionListItemFactory)

  static constexpr const char* ItemAddress = "Missions/MissionsDailyListItem";

  /// Every mission has the same row.
  Task<> CreateMissionListItem(Ref<Node> parent,
                               std::shared_ptr<::CV::Framework::Core::MVC::Parameters::IParameters> parameters,
                               ::CV::Framework::Core::MVC::ViewCallback created) override;
};

class DailyMissionItemMapper final : public CoreUI::MissionItemMapper {
 private:
  void RegisterMissionItem() override;
};

class MissionsPopUpFactory final : public Plumtide::Engine::Core::PtdFactory, public CoreUI::IMissionsPopUpFactory {
 public:
  DESCRIBE_BASES(MissionsPopUpFactory, Plumtide::Engine::Core::PtdFactory, CoreUI::IMissionsPopUpFactory)

  static constexpr const char* PopUpAddress = "Missions/MissionsDailyPopup";
  static constexpr const char* GiveUpAddress = "Missions/GiveUpDailyPopup";

  Task<Ref<::CV::Framework::Core::WindowSystem::Windows::IWindowView>> CreateMissionsPopUp(Ref<Node> parent) override;
  Task<Ref<::CV::Framework::Core::WindowSystem::Windows::IWindowView>> CreateGiveUpPopUp(Ref<Node> parent) override;
};

class MissionsMapper final : public Object, public IInitializable {
 public:
  void Initialize() override;

 private:
  Inject<::CV::Framework::Core::WindowSystem::IWindowRegistration> _registration;
  Inject<CoreUI::IMissionsPopUpFactory> _factory;
};

void RegisterDefaultDailyMissionViews();

}  // namespace CV::Framework::Missions::Daily::UI
