/*
 * Serves the FTUE state, whose scenes change on signals while the machine stays in one state. The
 * intro cinematic and the clubhouse are switched to with a wait for their loaded signal; results,
 * game and lobby are switched to instantly. Two handlers leave the state, one to Clubhouse and one
 * to Preloading, besides the reconnect inherited from AppStateBehavior.
 */
#include "app/states/FTUEStateBehavior.h"

#include "accounts/signals/SignedInSignal.h"

using Plumtide::Engine::Core::SceneLoading::Signals::ClubhouseLoadedSignal;
using Plumtide::Services::AppStates::Domain::AppTrigger;

namespace Plumtide::Services::AppStates::StateBehaviors {

void FTUEStateBehavior::OnEntry() {
  AppStateBehavior::OnEntry();
  // The first five handlers name their signal by their parameter; the last two take none, so it is
  // given as a template argument.
  SignalSubscriber->Subscribe(Visit, this, &FTUEStateBehavior::LoadIntroCinematicHandler);
  SignalSubscriber->Subscribe(Visit, this, &FTUEStateBehavior::LoadFtueClubhouseHandler);
  SignalSubscriber->Subscribe(Visit, this, &FTUEStateBehavior::LoadFtueResultSceneHandler);
  SignalSubscriber->Subscribe(Visit, this, &FTUEStateBehavior::LoadFtueGameSceneHandler);
  SignalSubscriber->Subscribe(Visit, this, &FTUEStateBehavior::LoadFtueLobbySceneHandler);
  SignalSubscriber->Subscribe<FTUE::FinishFtueSignal>(Visit, this, &FTUEStateBehavior::FinishFtueHandler);
  SignalSubscriber->Subscribe<Scenes::Login::SignedInSignal>(Visit, this, &FTUEStateBehavior::SignedInClubhouseHandler);
}

void FTUEStateBehavior::LoadIntroCinematicHandler(const FTUE::LoadIntroCinematicSignal& signal) {
  // Finished is called with false if the switch fails; a success is not reported through it.
  SwitchWhenReady<FTUE::IntroCinematicLoadedSignal>(
      {.SceneName = SceneNamesConfig->IntroCinematicScene(), .LogsException = true}, signal.Finished);
}

void FTUEStateBehavior::LoadFtueClubhouseHandler(const FTUE::LoadFTUEClubhouseSignal& signal) {
  // Answers at once during another load, before a request is made that could be logged as a
  // failure.
  if (SceneLoader->LoadInProgress()) return signal.Finished(false);
  SwitchWhenReady<ClubhouseLoadedSignal>(
      {.SceneName = SceneNamesConfig->ClubhouseSceneName(), .ExtraBindings = signal.ExtraBindings}, signal.Finished);
}

void FTUEStateBehavior::LoadFtueResultSceneHandler(const FTUE::LoadFTUEResultSceneSignal& signal) {
  // The result is dropped: during another load the signal has no effect but an error line.
  InstantSwitchUnlessBusy(SceneNamesConfig->ResultsSceneName(), signal.ExtraBindings);
}

void FTUEStateBehavior::LoadFtueGameSceneHandler(const FTUE::LoadFTUEGameSceneSignal& signal) {
  InstantSwitchUnlessBusy(SceneNamesConfig->GameSceneName(), signal.ExtraBindings);
}

void FTUEStateBehavior::LoadFtueLobbySceneHandler(const FTUE::LoadFTUELobbySceneSignal& signal) {
  InstantSwitchUnlessBusy(SceneNamesConfig->LobbySceneName(), signal.ExtraBindings);
}

Task<> FTUEStateBehavior::FinishFtueHandler() {
  // The trigger waits for the scene, so a busy loader leaves the machine in FTUE.
  if (co_await InstantSwitchUnlessBusy(SceneNamesConfig->ClubhouseSceneName())) Fire(AppTrigger::ClubhouseLoaded);
}

Task<> FTUEStateBehavior::SignedInClubhouseHandler() {
  // Loads the preloading scene itself, since SignedIn leads from FTUE to Preloading and not
  // through Splash.
  if (co_await InstantSwitchUnlessBusy(SceneNamesConfig->Preloading())) Fire(AppTrigger::SignedIn);
}

}  // namespace Plumtide::Services::AppStates::StateBehaviors
