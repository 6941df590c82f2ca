/*
 * Declares the reminder manager with its thresholds, its text keys and the recovery settings it
 * calculates with. The manager works from pause changes between Initialize and Dispose, and reads
 * missions and profile at the moment of the pause. What it must remember until the return goes
 * into Preferences under the keys declared here, not into fields.
 */
#pragma once

// The reminders that ask a player who has left to come back: after a day, after three days, when the missions are
// new and when the energy is full again. Scheduled when the game goes away, cancelled when it returns.

#include <string_view>

#include "framework/config/params/Config.h"
#include "framework/core/pause/PauseManager.h"
#include "platform/container/Inject.h"
#include "platform/core/Time.h"

namespace CV::Framework::Notifications::Managers {
class INotificationManager;
}
namespace Plumtide::Profile {
class IPTDProfileModel;
}
namespace CV::Framework::Missions::Core {
class IMissionServiceModel;
}

namespace Plumtide::Scenes::Generic::PushNotifications::Domain {

/// How the energy comes back, from the server's parameters.
struct CardReplenishConfig final : CV::Framework::Configs::Configs::Config {
  DESCRIBE_BASES(CardReplenishConfig, Config)

  CardReplenishConfig();

  int CardLimit = 0;
  /// What one unit of energy takes.
  int CardRecoverySeconds = 0;
};

// Keys that ScheduleRetentionNotification looks up in the localization, a title and a content for
// each reminder.
struct PTDNotificationLocalizationKeys {
  static constexpr std::string_view RetentionFirstTitle = "notification_local_title_001";
  static constexpr std::string_view RetentionFirstContent = "notification_local_001";
  static constexpr std::string_view RetentionSecondTitle = "notification_local_title_002";
  static constexpr std::string_view RetentionSecondContent = "notification_local_002";
  static constexpr std::string_view NewMissionsTitle = "notification_local_title_005";
  static constexpr std::string_view NewMissionsContent = "notification_local_005";
  static constexpr std::string_view SecondEnergyReadyTitle = "notification_local_title_008";
  static constexpr std::string_view SecondEnergyReadyContent = "notification_local_008";
};

}  // namespace Plumtide::Scenes::Generic::PushNotifications::Domain

namespace Plumtide::Scenes::Generic::PushNotifications {

// Initialize subscribes to the pause changes and Dispose ends that, so both must run on the same
// object.
class PTDNotificationsManager final : public Object, public IInitializable, public IDisposable {
 public:
  // This key and the next three each hold the id of one scheduled reminder. A new reminder needs a
  // key of its own, listed in CancelAllNotification too, or it stays scheduled after the return.
  static constexpr std::string_view FirstRetentionNotificationGuidKey = "FirstRetentionPushNotificationGuid";
  static constexpr std::string_view SecondRetentionNotificationGuidKey = "SecondRetentionPushNotificationGuid";
  static constexpr std::string_view MissionsRefreshedNotificationGuidKey = "MissionsRefreshedPushNotificationGuid";
  static constexpr std::string_view SecondEnergyReadyNotificationGuidKey = "SecondEnergyReadyPushNotificationGuid";
  // Holds 1 once an absence has lasted FirstRetentionTime; the first reminder is then no longer
  // scheduled.
  static constexpr std::string_view FirstRetentionMessageTriggeredKey = "FirstRetentionMessageTriggered";
  static constexpr std::string_view SecondRetentionMessageTriggeredKey = "SecondRetentionMessageTriggered";
  // Holds the local time of the last pause, whatever its text says.
  static constexpr std::string_view LastLogoutPrefsKey = "PT_LastLogin";
  // The energy reminder is scheduled only below this amount: 39 gets one, 40 doesn't.
  static constexpr int SecondEnergyScheduleTriggerAmount = 40;
  // The amount the energy will have reached when the reminder is due.
  static constexpr int SecondEnergyNotificationTriggerAmount = 50;
  static constexpr Seconds FirstRetentionTime = std::chrono::hours(24);
  // Must stay longer than FirstRetentionTime, since reaching it sets both flags.
  static constexpr Seconds SecondRetentionTime = std::chrono::hours(72);

  void Initialize() override;
  void Dispose() override;

 private:
  void OnPauseStatusChange(CV::Framework::Core::Pause::PauseStatus status);
  void UserReturnInGame();
  void CancelAllNotification();
  void CancelNotification(std::string_view key);
  // The delay counts from the moment of the call. The id is stored under prefsKey only when
  // scheduling succeeds.
  void ScheduleRetentionNotification(Seconds delay, int priority, std::string_view titleKey,
                                     std::string_view contentKey, std::string_view prefsKey);

  Inject<Domain::CardReplenishConfig> _cardReplenishConfig;
  /// None while the missions are off.
  InjectOptional<CV::Framework::Missions::Core::IMissionServiceModel> _missionsModel;
  Inject<CV::Framework::Notifications::Managers::INotificationManager> _notificationManager;
  Inject<Plumtide::Profile::IPTDProfileModel> _profileModel;
};

}  // namespace Plumtide::Scenes::Generic::PushNotifications
