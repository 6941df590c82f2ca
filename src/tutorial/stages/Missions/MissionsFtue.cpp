/*
 * Runs the missions lesson as a sequence beside a periodic check that can cut it short.
 * PlaySequence leads the player from the HUD button to the pop-up, picks the first completed
 * mission and waits for a tap on its collect button, while another routine keeps the other items'
 * buttons disabled. CheckStagePlayability watches until that tap and closes the stage if no
 * completed mission is left. At both of these ends the view's node is destroyed to stop the
 * stage's routines, and the manager is notified in the same step.
 */
#include "tutorial/stages/Missions/MissionsFtue.h"

#include <numeric>

#include "clubhouse/IClubhouseUIMapper.h"
#include "clubhouse/hud/IClubhouseHudPresenter.h"
#include "clubhouse/hud/IClubhouseHudView.h"
#include "framework/core/logging/PTDLogType.h"
#include "missions/service/IMissionService.h"
#include "missions/ui/IPTDMissionsMapper.h"
#include "missions/ui/MissionsPopUp.h"
#include "platform/widgets/Button.h"
#include "tutorial/IFtueManager.h"
#include "tutorial/stages/ClubhouseStageHud.h"
#include "ui/effects/Effects.h"

using Plumtide::Scenes::Generic::UI::Effects::_2DEffects::FXGrayScale;

namespace Plumtide::Scenes::FTUE::Missions::UI {

using namespace CV::Framework::Missions::Core;

Ref<Node> MissionsFtuePresenter::HandParent() const {
  const auto hud = HudViewOf(*_clubhouseUiMapper);
  return hud ? hud->HudNode() : nullptr;
}

bool MissionsFtuePresenter::IsFtueStagePlayable() const {
  const MissionGroups& groups = _missionsServiceModel->MissionGroupDataList();
  // One completed mission in any group is enough. The list is asked for anew on each call, so the
  // answer follows changes in the service's data.
  return static_cast<bool>(MissionExtensions::GetMissionDataByPredicate(
      groups, [](const MissionPtr& mission) { return *mission->IsCompleted(); }));
}

void MissionsFtuePresenter::StageNotPlayable() {
  CVLog::LogWarning(PTDLogType::FTUE,
                    "Mission ftue stage not playable because of incorrect missions, instantly completing it...");
  _ftueManager->NotifyCurrentStageCompleted();
}

Routine MissionsFtuePresenter::CheckStagePlayability() {
  _shouldCheckPlayability = true;
  while (true) {
    co_await Delay(PlayabilityCheckInterval);
    // The flag is read only after the delay, so clearing it takes up to one interval to end the
    // routine. Cleared at 4 s, it is seen at about 6 s, before playability is looked at again.
    if (!_shouldCheckPlayability) co_return;
    if (IsFtueStagePlayable()) continue;
    // Ends every routine of the stage, this one after its step: the view goes at the end of the frame, but the
    // story's close below must not let the sequence go on before then.
    View->DestroyObject(View->GetNode());
    DeleteHandPointer();
    if (CurrentDialog) CurrentDialog->Close();
    if (const auto popUp = _clubhouseHudPresenter->MissionsPopUpController()) popUp->Close();
    // This must follow without a co_await, as the routine would not resume once the view's node is
    // destroyed.
    StageNotPlayable();
    co_return;
  }
}

Routine MissionsFtuePresenter::KeepAllMissionButtonsDisabled(std::shared_ptr<MissionItem> exceptionItem) {
  while (true) {
    if (const auto popUp = _clubhouseHudPresenter->MissionsPopUpController()) {
      for (const auto& item : popUp->MissionItems()) {
        // Repeated each frame, so that items which are added or enabled later are disabled as
        // well.
        if (item && item != exceptionItem) item->DisableAllButtons();
      }
    }
    co_await NextFrame();
  }
}

Routine MissionsFtuePresenter::HideUnUsedUi() {
  co_await WaitUntil([this] { return static_cast<bool>(HudViewOf(*_clubhouseUiMapper)); });
  const Ref<Clubhouse::IClubhouseHudView> hud = HudViewOf(*_clubhouseUiMapper);
  _clubhouseHudPresenter->SetClubhouseInteractable(Clubhouse::UI::HUD::Own::Domain::ClubhouseFeatures::None);
  for (Routine& keep : HideHudButTheBalances(*this, *hud)) StartRoutine(std::move(keep));
}

Routine MissionsFtuePresenter::PlaySequence() {
  // The clubhouse binds the missions windows only while the server has the missions switched on. Without them there
  // is no stage to play, whatever missions the server still sends: it is passed over as meant, without a warning.
  if (!_missionsMapper) {
    CVLog::Log(PTDLogType::FTUE, "Missions are switched off, passing over their tutorial stage");
    _ftueManager->NotifyCurrentStageCompleted();
    co_return;
  }
  // The periodic check first looks after three seconds, so the start needs a check of its own.
  if (!IsFtueStagePlayable()) {
    StageNotPlayable();
    co_return;
  }
  StartRoutine(CheckStagePlayability());
  co_await TriggerDialog("Missions_1");

  const Ref<Clubhouse::IClubhouseHudView> hud = HudViewOf(*_clubhouseUiMapper);
  const Ref<Button> missionButton = hud->MissionButton();
  const Ref<FXGrayScale> fade = missionButton->GetNode().GetComponent<FXGrayScale>();
  *fade->Alpha = 0;
  // Alpha is set to 0 before the button is activated, so it does not flash up before the fade.
  missionButton->SetActive(true);
  fade->FadeAlpha(1, 0.5s);
  // With the pop-up already open there is no click to wait for.
  if (!_clubhouseHudPresenter->MissionsPopUpController()) {
    co_await PointAtButtonAndWaitForClick(0.5s, &missionButton->GetNode(), missionButton->Clicked, WindowLayer::Screen,
                                          300);
  }

  co_await WaitUntil([this] { return static_cast<bool>(_missionsMapper->MissionsPopUpView()); });
  _missionsMapper->MissionsPopUpView()->SetNotClosable();
  const MissionGroups& groups = _missionsServiceModel->MissionGroupDataList();
  // The list is filled when it has one item for each mission: groups of 3 and 2 missions make the
  // wait below last until the pop-up has 5 items. Picking sooner could miss the completed one.
  const auto missionCount = std::accumulate(
      groups.begin(), groups.end(), std::size_t{0},
      [](std::size_t sum, const MissionGroupPtr& group) { return sum + group->MissionDataList().size(); });
  co_await WaitUntil([&] {
    const auto popUp = _clubhouseHudPresenter->MissionsPopUpController();
    return popUp && popUp->MissionItems().size() == missionCount;
  });

  std::shared_ptr<MissionItem> completed;
  for (const auto& item : _clubhouseHudPresenter->MissionsPopUpController()->MissionItems()) {
    if (item->CurrentMissionData() && *item->CurrentMissionData()->IsCompleted()) {
      completed = item;
      break;
    }
  }
  const MissionPtr mission = completed->CurrentMissionData();
  StartRoutine(KeepAllMissionButtonsDisabled(completed));
  const Ref<Button> collect = completed->CollectButton();
  co_await PointAtButtonAndWaitForClick(Seconds(2.25), &collect->GetNode(), collect->Clicked, WindowLayer::PopUp, 300);

  // From the collect tap on, the check must not end the stage, as the closing dialog is still to
  // come.
  _shouldCheckPlayability = false;
  co_await WaitUntil([&] { return *mission->IsCompleted(); });
  co_await Delay(0.5s);
  co_await TriggerDialog("Missions_2");
  _clubhouseHudPresenter->MissionsPopUpController()->Close();
  co_await Delay(0.5s);
  // Stops the keep routines, and this one after its step.
  View->DestroyObject(View->GetNode());
  // No co_await may come between the destroy and this call, or the stage would not be reported.
  _ftueManager->NotifyCurrentStageCompleted();
}

}  // namespace Plumtide::Scenes::FTUE::Missions::UI
