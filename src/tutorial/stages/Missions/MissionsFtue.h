#pragma once

#include <string>

#include "tutorial/stages/ReconnectingFtuePresenter.h"

namespace CV::Framework::Missions::Core {
class IDailyMissionServiceModel;
}
namespace Plumtide::Scenes::Clubhouse {
class IClubhouseHudPresenter;
}  // namespace Plumtide::Scenes::Clubhouse
namespace Plumtide::Scenes::Clubhouse::Mapper {
class IClubhouseUIMapper;
}  // namespace Plumtide::Scenes::Clubhouse::Mapper
namespace Plumtide::Scenes::Generic::Missions {
class IPTDMissionsMapper;
}
namespace Plumtide::Scenes::Generic::Missions::MissionItems {
class IPTDMissionListItemController;
}
namespace Plumtide::Services::FTUE {
class IFtueManager;
}

namespace Plumtide::Scenes::FTUE::Missions::UI {

class MissionsFtueModel final : public FtueControllerModel {};

class MissionsFtueView final : public FtueControllerView<MissionsFtueModel> {};

/// Teaches the daily missions: the HUD's missions button fades in, and the player collects a mission that is already
/// complete. Without such a mission there is nothing to teach, and the stage ends at once with a warning, or as soon
/// as that turns out. While the server has switched the missions off, and the clubhouse has no missions windows, the
/// stage is passed over at once, as meant.
class MissionsFtuePresenter final : public ReconnectingFtuePresenter<MissionsFtueView, MissionsFtueModel> {
 public:
  using ReconnectingFtuePresenter::ReconnectingFtuePresenter;

  /// How often the stage looks whether it can still be taught, until the collect tap.
  static constexpr Seconds PlayabilityCheckInterval = 3s;

 private:
  using MissionItem = Generic::Missions::MissionItems::IPTDMissionListItemController;

  Ref<Node> HandParent() const override;
  std::string AnalyticsCategory() const override { return {}; }
  Routine HideUnUsedUi() override;
  Routine PlaySequence() override;

  bool IsFtueStagePlayable() const;
  void StageNotPlayable();
  Routine CheckStagePlayability();
  Routine KeepAllMissionButtonsDisabled(std::shared_ptr<MissionItem> exceptionItem);

  InjectOptional<Clubhouse::IClubhouseHudPresenter> _clubhouseHudPresenter;
  Inject<Clubhouse::Mapper::IClubhouseUIMapper> _clubhouseUiMapper;
  Inject<Services::FTUE::IFtueManager> _ftueManager;
  InjectOptional<Generic::Missions::IPTDMissionsMapper> _missionsMapper;
  Inject<CV::Framework::Missions::Core::IDailyMissionServiceModel> _missionsServiceModel;

  bool _shouldCheckPlayability = false;
};

}  // namespace Plumtide::Scenes::FTUE::Missions::UI
