#pragma once

#include "framework/config/params/Config.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Inject.h"

namespace Plumtide::Services::FTUE {
class IFtueService;
}

namespace Plumtide::Services::GameAnnouncement::Domain {

struct GameAnnouncementConfig final : CV::Framework::Configs::Configs::Config {
  DESCRIBE_BASES(GameAnnouncementConfig, Config)
  GameAnnouncementConfig();

  int GameAnnouncementShowCount = 3;
  bool GameAnnouncementEnabled = true;
};

}  // namespace Plumtide::Services::GameAnnouncement::Domain

namespace Plumtide::Services::GameAnnouncement {

/// Decides whether the clubhouse shows the game's announcement: once a log-in, and a few times in all on one device.
class IGameAnnouncementService {
 public:
  virtual ~IGameAnnouncementService() = default;

  virtual bool IsNeedToShow() const = 0;
  virtual void IncrementShowsCount() = 0;
};

class GameAnnouncementService final : public Object,
                                      public IGameAnnouncementService,
                                      public IInitializable,
                                      public IDisposable {
 public:
  DESCRIBE_BASES(GameAnnouncementService, IGameAnnouncementService)
  /// The stored preference with the number of the next showing. It is absent before the first.
  static constexpr std::string_view AnnouncementCompleteKey = "PTGameAnnouncement";

  void Initialize() override;
  void Dispose() override { _listening.Renew(); }

  bool IsNeedToShow() const override;
  void IncrementShowsCount() override;

 private:
  Inject<Domain::GameAnnouncementConfig> _gameAnnouncementConfig;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<FTUE::IFtueService> _ftueService;
  Scope _listening{this};
  bool _alreadyShowed = false;
};

}  // namespace Plumtide::Services::GameAnnouncement
