/*
 * Holds the pause state in variables of this file, which the PauseManager's subscription updates
 * and the static members read. Until the first change arrives, the game counts as not paused.
 */
#include "framework/core/pause/PauseManager.h"

#include "platform/container/Container.h"
#include "platform/host/Application.h"

namespace CV::Framework::Core::Pause {
namespace {

bool isPause = false;
Event<PauseStatus> pauseStatusChanged;

void OnApplicationPause(bool paused) {
  // Set before the event, so that a listener that asks IsPause gets the new value.
  isPause = paused;
  pauseStatusChanged.Raise(paused ? PauseStatus::Pause : PauseStatus::Unpause);
}

}  // namespace

PauseManager::PauseManager() { Application::PauseChanged().Subscribe(this, OnApplicationPause); }

bool PauseManager::IsPause() { return isPause; }

const Event<PauseStatus>& PauseManager::OnPauseStatusChange() { return pauseStatusChanged; }

void PauseInstaller::InstallBindings(Container& container) { container.Bind<PauseManager>().NonLazy(); }

}  // namespace CV::Framework::Core::Pause
