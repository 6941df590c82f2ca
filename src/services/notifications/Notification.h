#pragma once

// One notification on the device, and the record of those that were scheduled.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/core/Time.h"
#include "platform/json/Json.h"
#include "platform/json/JsonMapping.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::Notifications {

enum class LogType { Notifications };
DESCRIBE_ENUM(LogType, Notifications)

enum class PushType { Local, Remote };
DESCRIBE_ENUM(PushType, Local, Remote)

}  // namespace CV::Framework::Notifications

namespace CV::Framework::Notifications::Domains {

/// Shared between the queue and the adapter that sends it, which gives it the device's own id.
struct Notification {
  DESCRIBE(Notification, (), (Type, Priority, Id, Title, Content, DateTime, AdditionalData))

  /// With a new random id.
  Notification();

  PushType Type = PushType::Local;
  /// A lower number is more important.
  int Priority = 0;
  std::string Id;
  std::string Title;
  std::string Content;
  /// When it is to be shown.
  UtcTime DateTime{};
  std::optional<OrderedMap<std::string, Json>> AdditionalData;
};

using NotificationPtr = std::shared_ptr<Notification>;

}  // namespace CV::Framework::Notifications::Domains

namespace CV::Framework::Notifications::Queue {

using Domains::NotificationPtr;

struct NotificationQueueData {
  DESCRIBE(NotificationQueueData, (), (ScheduledNotificationList, LatestShownNotificationList))
  static constexpr std::string_view StoredName = "CV.Framework.Notifications.Queue.NotificationQueueData";

  /// Not yet due, in the order of their times.
  std::vector<NotificationPtr> ScheduledNotificationList;
  /// Whose time has passed, in the order in which they were moved here.
  std::vector<NotificationPtr> LatestShownNotificationList;
};

}  // namespace CV::Framework::Notifications::Queue

namespace CV::Framework::Notifications::ScheduleResults {

enum class ScheduleError { None, LowPriority, ScheduleTimeInPast, MaxNotificationIsZero };
DESCRIBE_ENUM(ScheduleError, None, LowPriority, ScheduleTimeInPast, MaxNotificationIsZero)

struct ScheduleResult {
  ScheduleResult() = default;
  explicit ScheduleResult(ScheduleError error) : IsSuccess(false), Error(error) {}

  bool IsSuccess = true;
  ScheduleError Error = ScheduleError::None;
};

}  // namespace CV::Framework::Notifications::ScheduleResults

namespace CV::Framework::Notifications::Settings {

/// The cap: at most MaxNotificationsForPeriod notifications within any LocalNotificationsPeriodInSeconds.
class INotificationsSettings {
 public:
  virtual ~INotificationsSettings() = default;
  virtual int LocalNotificationsPeriodInSeconds() const = 0;
  virtual int MaxNotificationsForPeriod() const = 0;
  virtual std::string GetAppId() const = 0;
};

/// Content that comes with the game.
struct NotificationsSettingsData {
  DESCRIBE(NotificationsSettingsData, (),
           (OneSignalAndroidAppId, OneSignalIosAppId, LocalNotificationsPeriodInSeconds, MaxNotificationsForPeriod))
  static constexpr JsonName JsonNames[]{{"OneSignalAndroidAppId", "_oneSignalAndroidAppId"},
                                        {"OneSignalIosAppId", "_oneSignalIosAppId"},
                                        {"LocalNotificationsPeriodInSeconds", "_localNotificationsPeriodInSeconds"},
                                        {"MaxNotificationsForPeriod", "_maxNotificationsForPeriod"}};

  std::string OneSignalAndroidAppId;
  std::string OneSignalIosAppId;
  int LocalNotificationsPeriodInSeconds = 0;
  int MaxNotificationsForPeriod = 0;
};

class NotificationsSettings final : public INotificationsSettings {
 public:
  DESCRIBE_BASES(NotificationsSettings, INotificationsSettings)
  static constexpr std::string_view AssetAddress = "Settings/CV Notifications/NotificationsSettings";

  explicit NotificationsSettings(NotificationsSettingsData data) : _data(std::move(data)) {}

  int LocalNotificationsPeriodInSeconds() const override { return _data.LocalNotificationsPeriodInSeconds; }
  int MaxNotificationsForPeriod() const override { return _data.MaxNotificationsForPeriod; }
  std::string GetAppId() const override { return _data.OneSignalAndroidAppId; }

 private:
  NotificationsSettingsData _data;
};

}  // namespace CV::Framework::Notifications::Settings
