#pragma once

#include "app/states/AppStateBehavior.h"
#include "tutorial/FtueSceneSignals.h"

namespace Plumtide::Services::AppStates::StateBehaviors {

/// Loads the scenes that the tutorial asks for, its scripted rounds too, and lasts until it is finished.
class FTUEStateBehavior final : public AppStateBehavior {
 public:
  void OnEntry() override;

 private:
  void LoadIntroCinematicHandler(const FTUE::LoadIntroCinematicSignal& signal);
  void LoadFtueClubhouseHandler(const FTUE::LoadFTUEClubhouseSignal& signal);
  void LoadFtueResultSceneHandler(const FTUE::LoadFTUEResultSceneSignal& signal);
  void LoadFtueGameSceneHandler(const FTUE::LoadFTUEGameSceneSignal& signal);
  void LoadFtueLobbySceneHandler(const FTUE::LoadFTUELobbySceneSignal& signal);
  Task<> FinishFtueHandler();
  Task<> SignedInClubhouseHandler();
};

}  // namespace Plumtide::Services::AppStates::StateBehaviors
