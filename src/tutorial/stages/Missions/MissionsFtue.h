#pragma once

#include <string>

#include "tutorial/framework/FtueControllerPresenter.h"

namespace CV::Framework::Missions::Core {
class IDailyMissionServiceModel;
}
namespace Plumtide::Scenes::Clubhouse {
class IClubhouseHudPresenter;
class IClubhouseUIMapper;
}  // namespace Plumtide::Scenes::Clubhouse
namespace Plumtide::Scenes::Generic::Missions {
class PTDMissionsMapper;
}
namespace Plumtide::Scenes::Generic::Missions::MissionItems {
class IPTDMissionListItemController;
}
namespace Plumtide::Services::Connection {
class IConnectionMonitorService;
}
namespace Plumtide::Services::Ftue {
class IFtueManager;
}

namespace Plumtide::Scenes::FTUE::Missions::UI {

class MissionsFtueModel final : public FtueControllerModel {};

class MissionsFtueView final : public FtueControllerView<MissionsFtueModel> {};

/// Teaches the daily missions: the HUD's missions button fades in, and the player collects a mission that is already
/// complete. Without such a mission there is nothing to teach, and the stage ends at once, or as soon as that turns
/// out.
class MissionsFtuePresenter final : public FtueControllerPresenter<MissionsFtueView, MissionsFtueModel> {
 public:
  using FtueControllerPresenter::FtueControllerPresenter;

  /// How often the stage looks whether it can still be taught, until the collect tap.
  static constexpr Seconds PlayabilityCheckInterval = 3s;

  /// Keeps the sequence's handle, so that a lost connection can stop it.
  void StartSequence() override;

 private:
  using MissionItem = Generic::Missions::MissionItems::IPTDMissionListItemController;

  void OnInjected() override { Initialize(); }
  void Initialize();
  void OnDispose() override;
  Ref<Node> HandParent() const override;
  std::string AnalyticsCategory() const override { return {}; }
  Routine HideUnUsedUi() override;
  Routine PlaySequence() override;

  void OnConnected(bool isConnected);
  bool IsFtueStagePlayable() const;
  void StageNotPlayable();
  Routine CheckStagePlayability();
  Routine KeepAllMissionButtonsDisabled(std::shared_ptr<MissionItem> exceptionItem);

  InjectOptional<Clubhouse::IClubhouseHudPresenter> _clubhouseHudPresenter;
  Inject<Clubhouse::IClubhouseUIMapper> _clubhouseUiMapper;
  Inject<Services::Connection::IConnectionMonitorService> _connectionMonitorService;
  Inject<Services::Ftue::IFtueManager> _ftueManager;
  Inject<Generic::Missions::PTDMissionsMapper> _missionsMapper;
  Inject<CV::Framework::Missions::Core::IDailyMissionServiceModel> _missionsServiceModel;

  Scope _disposable{this};
  RoutineHandle _playSequence;
  bool _shouldCheckPlayability = false;
};

}  // namespace Plumtide::Scenes::FTUE::Missions::UI
