#pragma once

namespace Plumtide::Services::GameAnnouncement {

/// Decides whether the clubhouse shows the game's announcement: once a log-in, and a few times in all on one device.
class IGameAnnouncementService {
 public:
  virtual ~IGameAnnouncementService() = default;

  virtual bool IsNeedToShow() const = 0;
  virtual void IncrementShowsCount() = 0;
};

}  // namespace Plumtide::Services::GameAnnouncement
