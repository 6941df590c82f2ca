#include "clubhouse/ClubhouseStrategy.h"

#include "framework/core/logging/CVLog.h"
#include "framework/core/logging/PTDLogType.h"

namespace Plumtide::Scenes::Clubhouse {

std::shared_ptr<IWindowController> OwnClubhouseStrategy::OpenHud() {
  CVLog::Log(PTDLogType::Clubhouse, "Open Own clubhouse HUD");
  // TODO(hud): ForceOpen<ClubhouseHudPresenter>(nullptr, false) on the scene's IWindowManager, and return it
  return nullptr;
}

std::shared_ptr<IWindowController> FriendClubhouseStrategy::OpenHud() {
  CVLog::Log(PTDLogType::Clubhouse, "Open Friend clubhouse HUD");
  // TODO(hud): ForceOpen<FriendClubhouseHudPresenter> with the visited friend, the gift service model and the gifts
  // config, without a blocker, and return it
  return nullptr;
}

}  // namespace Plumtide::Scenes::Clubhouse
