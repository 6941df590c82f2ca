/*
 * Opens the HUD that fits the clubhouse on show, and returns its window so that the caller can
 * close it later.
 */
#include "clubhouse/ClubhouseStrategy.h"

#include "clubhouse/hud/HudInstaller.h"
#include "framework/core/logging/CVLog.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/windows/IWindowManager.h"

namespace Plumtide::Scenes::Clubhouse::Installer::Strategies {

std::shared_ptr<IWindowController> OwnClubhouseStrategy::OpenHud() {
  CVLog::Log(PTDLogType::Clubhouse, "Open Own clubhouse HUD");
  // The window manager is looked up only at this call, so it must be bound by then, not when the
  // strategy is made.
  return OpenOwnClubhouseHud(*_container->Resolve<IWindowManager>());
}

std::shared_ptr<IWindowController> FriendClubhouseStrategy::OpenHud() {
  CVLog::Log(PTDLogType::Clubhouse, "Open Friend clubhouse HUD");
  return OpenFriendClubhouseHud(*_container->Resolve<IWindowManager>(), *_container);
}

}  // namespace Plumtide::Scenes::Clubhouse::Installer::Strategies
