/*
 * Declares the announcement's configuration and the service that applies it. The service joins two
 * memories: a number in the preferences, which outlasts the program, and a flag that lasts until
 * the next clear signal.
 */
#pragma once

#include "framework/config/params/Config.h"
#include "framework/core/signals/SignalBus.h"
#include "game/announcement/IGameAnnouncementService.h"
#include "platform/container/Inject.h"

namespace Plumtide::Services::FTUE {
class IFtueService;
}

namespace Plumtide::Services::GameAnnouncement::Domain {

struct GameAnnouncementConfig final : CV::Framework::Configs::Configs::Config {
  DESCRIBE_BASES(GameAnnouncementConfig, Config)
  GameAnnouncementConfig();

  // The highest number of a showing that is still allowed, compared with the stored one.
  int GameAnnouncementShowCount = 3;
  bool GameAnnouncementEnabled = true;
};

}  // namespace Plumtide::Services::GameAnnouncement::Domain

namespace Plumtide::Services::GameAnnouncement {

/// Keeps the number of showings in the device's preferences.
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
  // To be called once for each showing: every call moves the stored number on and blocks further
  // showings until the flag is reset.
  void IncrementShowsCount() override;

 private:
  Inject<Domain::GameAnnouncementConfig> _gameAnnouncementConfig;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<FTUE::IFtueService> _ftueService;
  // Holds the subscription to the clear signal, whose handler captures this object.
  Scope _listening{this};
  // Never stored, so a restart of the program resets it as well.
  bool _alreadyShowed = false;
};

}  // namespace Plumtide::Services::GameAnnouncement
