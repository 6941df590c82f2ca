/*
 * Decides whether the announcement is due, from the tutorial, the configuration, a flag in memory
 * and a stored number. Asking changes nothing; the caller reports a showing through
 * `IncrementShowsCount`.
 */
#include "game/announcement/GameAnnouncementService.h"

#include "framework/core/clearable/IClearable.h"
#include "platform/storage/Preferences.h"
#include "tutorial/IFtueService.h"

namespace Plumtide::Services::GameAnnouncement::Domain {

GameAnnouncementConfig::GameAnnouncementConfig() {
  Map("GAME_ANNOUNCEMENT_SHOW_COUNT", GameAnnouncementShowCount);
  Map("GAME_ANNOUNCEMENT_ENABLED", GameAnnouncementEnabled);
}

}  // namespace Plumtide::Services::GameAnnouncement::Domain

namespace Plumtide::Services::GameAnnouncement {

void GameAnnouncementService::Initialize() {
  // Only the flag is reset. The stored number stays, so the limit holds across log-ins.
  _signalSubscriber->Subscribe<CV::Framework::Clearable::Signals::ClearSignal>(_listening,
                                                                               [this] { _alreadyShowed = false; });
}

bool GameAnnouncementService::IsNeedToShow() const {
  if (_ftueService->HasUnfinishedFtue() || !_gameAnnouncementConfig->GameAnnouncementEnabled) return false;
  if (_alreadyShowed) return false;
  // With a limit of 3, the first showing finds no key and stores 2. The second and third find 2
  // and 3 and store 3 and 4, and 4 ends it.
  return !Preferences::HasKey(AnnouncementCompleteKey) ||
         Preferences::GetInt(AnnouncementCompleteKey) <= _gameAnnouncementConfig->GameAnnouncementShowCount;
}

void GameAnnouncementService::IncrementShowsCount() {
  _alreadyShowed = true;
  Preferences::SetInt(AnnouncementCompleteKey, Preferences::GetInt(AnnouncementCompleteKey, 1) + 1);
}

}  // namespace Plumtide::Services::GameAnnouncement
