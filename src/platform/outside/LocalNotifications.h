#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/ScheduledCall.h"
#include "platform/reflection/Describe.h"

namespace Platform {

/// One of the device's own notifications, which come when the game is away.
struct DeviceNotification {
  std::string ChannelId;
  std::string Title;
  std::string Text;
  std::string SmallIcon;
  UtcTime FireTime{};
  /// Handed back to the game when the player opens it.
  std::string IntentData;
};

struct NotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
  int Importance = 0;
};

/// The device's scheduler of notifications.
class ILocalNotifications {
 public:
  virtual ~ILocalNotifications() = default;
  /// Gives the notification's id, a positive number.
  virtual int Schedule(DeviceNotification notification) = 0;
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;
  /// Takes away those that are shown.
  virtual void ClearAll() = 0;
  /// The one through which the player opened the game last, with its id.
  virtual std::optional<std::pair<int, DeviceNotification>> LastOpened() const = 0;
  virtual std::optional<NotificationChannel> GetChannel(const std::string& id) const = 0;
  virtual void RegisterChannel(NotificationChannel channel) = 0;
};

/// Stands in for it on the desktop: what falls due while the game is away shows through the desktop's notification
/// service, where the session has one, and is logged where it has none. Only what is scheduled in this run comes.
class LocalNotifications final : public Object, public ILocalNotifications {
 public:
  DESCRIBE_BASES(LocalNotifications, ILocalNotifications)

  /// `pauseChanged` says when the game goes away and comes back.
  explicit LocalNotifications(const Event<bool>& pauseChanged);

  int Schedule(DeviceNotification notification) override;
  void Cancel(int id) override;
  void CancelAll() override;
  void ClearAll() override {}
  std::optional<std::pair<int, DeviceNotification>> LastOpened() const override { return {}; }
  std::optional<NotificationChannel> GetChannel(const std::string& id) const override;
  void RegisterChannel(NotificationChannel channel) override { _channels[channel.Id] = std::move(channel); }

  /// Those that have yet to come, by id.
  const std::map<int, DeviceNotification>& Scheduled() const { return _scheduled; }

 private:
  void FallDue(int id);

  bool _away = false;
  int _lastId = 0;
  std::map<int, DeviceNotification> _scheduled;
  std::map<int, ScheduledCall> _timers;
  std::map<std::string, NotificationChannel> _channels;
};

}  // namespace Platform
