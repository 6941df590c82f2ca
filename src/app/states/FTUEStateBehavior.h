#pragma once

#include "app/states/AppStateBehavior.h"
#include "tutorial/FtueSceneSignals.h"

namespace Plumtide::Services::AppStates {

/// Loads the scenes that the tutorial asks for, its scripted rounds too, and lasts until it is finished.
class FTUEStateBehavior final : public AppStateBehavior {
 public:
  void OnEntry() override;

 private:
  void LoadIntroCinematicHandler(const Ftue::LoadIntroCinematicSignal& signal);
  void LoadFtueClubhouseHandler(const Ftue::LoadFTUEClubhouseSignal& signal);
  void LoadFtueResultSceneHandler(const Ftue::LoadFTUEResultSceneSignal& signal);
  void LoadFtueGameSceneHandler(const Ftue::LoadFTUEGameSceneSignal& signal);
  void LoadFtueLobbySceneHandler(const Ftue::LoadFTUELobbySceneSignal& signal);
  Task<> FinishFtueHandler();
  Task<> SignedInClubhouseHandler();
};

}  // namespace Plumtide::Services::AppStates
