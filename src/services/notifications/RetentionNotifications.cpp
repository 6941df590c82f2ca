/*
 * Schedules local reminders when the game pauses and withdraws them when it comes back. A pause
 * stores the local time and schedules up to four reminders; any other status leads to
 * UserReturnInGame, which cancels them and turns the length of the absence into flags. The next
 * pause reads those flags and leaves out the retention reminders whose time was already reached.
 * The ids, the flags and the time are kept in Preferences, so a start can pick up what an earlier
 * run left, and Initialize takes the return path too.
 */
#include "services/notifications/RetentionNotifications.h"

#include <ctime>

#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/logging/CVLog.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/time/Epoch.h"
#include "missions/service/domain/MissionData.h"
#include "platform/reflection/LogText.h"
#include "platform/storage/Preferences.h"
#include "profile/player/IPTDProfileModel.h"
#include "services/notifications/NotificationManager.h"

using CV::Framework::Notifications::PushType;
using CV::Framework::Notifications::Domains::Notification;
using Plumtide::Scenes::Generic::PushNotifications::Domain::PTDNotificationLocalizationKeys;

namespace Plumtide::Scenes::Generic::PushNotifications {
namespace {

using CV::Framework::Core::Pause::PauseManager;
using CV::Framework::Core::Pause::PauseStatus;
using CV::Framework::Localization::Core::LocalizationManager;

/// Month, day, year and the time of day, as the stored time of the last pause is written.
constexpr const char* LastLogoutFormat = "%m/%d/%Y %H:%M:%S";

// The text is 19 characters long, as in "01/31/2025 08:05:09", so it fits the buffer with its
// terminator. ParseLocalText reads the same format; the two must change together.
std::string LocalText(UtcTime time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  return {text, std::strftime(text, sizeof text, LastLogoutFormat, &local)};
}

std::optional<UtcTime> ParseLocalText(const std::string& text) {
  std::tm local{};
  const char* end = strptime(text.c_str(), LastLogoutFormat, &local);
  // Text left over after the time counts as a failure, as does text that doesn't match.
  if (end == nullptr || *end != '\0') return std::nullopt;
  // Negative makes mktime work out for itself whether summer time applied, since the text doesn't
  // say.
  local.tm_isdst = -1;
  const std::time_t seconds = std::mktime(&local);
  if (seconds == -1) return std::nullopt;
  return std::chrono::system_clock::from_time_t(seconds);
}

}  // namespace

Domain::CardReplenishConfig::CardReplenishConfig() {
  Map("ENERGY_SOFT_LIMIT", CardLimit);
  Map("ENERGY_NEXT_RECOVERY_TIME_SEC", CardRecoverySeconds);
}

void PTDNotificationsManager::Initialize() {
  Pause::PauseManager::OnPauseStatusChange().Subscribe(this, &PTDNotificationsManager::OnPauseStatusChange);
  // A start is a return too.
  UserReturnInGame();
}

void PTDNotificationsManager::Dispose() {
  Pause::PauseManager::OnPauseStatusChange().Unsubscribe(this, &PTDNotificationsManager::OnPauseStatusChange);
}

void PTDNotificationsManager::OnPauseStatusChange(Pause::PauseStatus status) {
  // Every status but Pause is taken as a return.
  if (status != Pause::PauseStatus::Pause) return UserReturnInGame();

  // UserReturnInGame measures the absence from this time.
  Preferences::SetString(LastLogoutPrefsKey, LocalText(Time::UtcNow()));
  using Keys = PTDNotificationLocalizationKeys;
  // A flag that was never stored must read as 0 for the first reminder to be scheduled.
  if (Preferences::GetInt(FirstRetentionMessageTriggeredKey) == 0) {
    ScheduleRetentionNotification(FirstRetentionTime, 1, Keys::RetentionFirstTitle, Keys::RetentionFirstContent,
                                  FirstRetentionNotificationGuidKey);
  }
  if (Preferences::GetInt(SecondRetentionMessageTriggeredKey) == 0) {
    ScheduleRetentionNotification(SecondRetentionTime, 2, Keys::RetentionSecondTitle, Keys::RetentionSecondContent,
                                  SecondRetentionNotificationGuidKey);
  }
  if (_missionsModel) {
    // Both sides are in epoch seconds. A refresh that is due now or already past gets no reminder.
    const std::int64_t refresh = *_missionsModel->UpdateMissionsTimestamp() - Timers::Epoch::Current();
    if (refresh > 0) {
      ScheduleRetentionNotification(Seconds(refresh), 5, Keys::NewMissionsTitle, Keys::NewMissionsContent,
                                    MissionsRefreshedNotificationGuidKey);
    }
  }
  const int energy = *_profileModel->Energy();
  if (energy < SecondEnergyScheduleTriggerAmount) {
    // The first unit comes after the time still running, each further one after a full recovery.
    // With energy 39, 100 seconds to the next unit and 300 seconds a unit, it is 100 + 300 * (50 -
    // 1 - 39) = 3100 seconds until 50.
    const int seconds =
        *_profileModel->EnergyNextRecoveryInSec() +
        _cardReplenishConfig->CardRecoverySeconds * (SecondEnergyNotificationTriggerAmount - 1 - energy);
    ScheduleRetentionNotification(Seconds(seconds), 8, Keys::SecondEnergyReadyTitle, Keys::SecondEnergyReadyContent,
                                  SecondEnergyReadyNotificationGuidKey);
  }
}

void PTDNotificationsManager::UserReturnInGame() {
  // Comes before the early returns, so reminders are cancelled even when no time is stored or it
  // can't be read.
  CancelAllNotification();
  if (!Preferences::HasKey(LastLogoutPrefsKey)) return;
  const auto left = ParseLocalText(Preferences::GetString(LastLogoutPrefsKey));
  if (!left) return;
  const Seconds absence = Time::UtcNow() - *left;
  // The longer absence is tested first, as it also passes the shorter test. 80 hours set both
  // flags, 30 hours only the first, 5 hours none. Nothing here sets a flag back to 0.
  if (absence >= SecondRetentionTime) {
    Preferences::SetInt(SecondRetentionMessageTriggeredKey, 1);
    Preferences::SetInt(FirstRetentionMessageTriggeredKey, 1);
  } else if (absence >= FirstRetentionTime) {
    Preferences::SetInt(FirstRetentionMessageTriggeredKey, 1);
  }
}

void PTDNotificationsManager::CancelAllNotification() {
  for (const std::string_view key : {FirstRetentionNotificationGuidKey, SecondRetentionNotificationGuidKey,
                                     MissionsRefreshedNotificationGuidKey, SecondEnergyReadyNotificationGuidKey}) {
    CancelNotification(key);
  }
}

void PTDNotificationsManager::CancelNotification(std::string_view key) {
  // A reminder that was never scheduled has no stored id and is passed over. The key stays after
  // the cancel, so the same id may be cancelled again on a later return.
  if (Preferences::HasKey(key)) _notificationManager->Cancel(PushType::Local, Preferences::GetString(key));
}

void PTDNotificationsManager::ScheduleRetentionNotification(Seconds delay, int priority, std::string_view titleKey,
                                                            std::string_view contentKey, std::string_view prefsKey) {
  std::string title;
  std::string content;
  if (const auto& localization = LocalizationManager::Instance(); localization->Initialized()) {
    // A key without a text gives an empty string.
    title = localization->GetTextValue(titleKey).value_or("");
    content = localization->GetTextValue(contentKey).value_or("");
  } else {
    CVLog::LogError(PTDLogType::Notifications, "Localization manager not initialized");
  }
  auto notification = std::make_shared<Notification>();
  notification->Type = PushType::Local;
  notification->Priority = priority;
  notification->Content = content;
  notification->Id = "local_retention";
  notification->Title = title;
  // Seconds can hold fractions, so the sum has to be cast back to the clock's own duration.
  const auto at = std::chrono::time_point_cast<UtcTime::duration>(Time::UtcNow() + delay);
  notification->DateTime = at;
  try {
    // On failure the key keeps whatever it held before.
    if (!_notificationManager->ScheduleNotification(notification).IsSuccess) return;
    // Stores the id as it stands after scheduling; CancelNotification looks it up under the same
    // key.
    Preferences::SetString(prefsKey, notification->Id);
    CVLog::Log(PTDLogType::Notifications, "\"{0}\" scheduled for {1}", title, ToLogText(at));
  } catch (const std::exception& error) {
    // The exception stops here, so the reminders that follow in OnPauseStatusChange still get
    // their turn.
    CVLog::LogError(PTDLogType::Generic, "{0}\n in {1} {2}", error.what(), title, EnumName(notification->Type));
  }
}

}  // namespace Plumtide::Scenes::Generic::PushNotifications
