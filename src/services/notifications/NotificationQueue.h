#pragma once

#include <memory>

#include "framework/core/Namespaces.h"
#include "platform/container/Inject.h"
#include "services/notifications/Notification.h"

namespace CV::Framework::Core::PersistenceData {
class IPersistenceDataService;
}

namespace CV::Framework::Notifications::Queue {

using Domains::NotificationPtr;

/// The notifications of one period around a time, each in the order of their times.
struct NearestNotifications {
  std::vector<NotificationPtr> Past;
  std::vector<NotificationPtr> Future;
};

class INotificationQueue {
 public:
  virtual ~INotificationQueue() = default;
  /// Moves those whose time has passed to the shown ones.
  virtual void UpdateQueue() = 0;
  virtual NearestNotifications FillNearestNotificationsList(std::int64_t timestamp) const = 0;
  virtual void AddNotificationInQueue(NotificationPtr notification) = 0;
  /// In the place of `replaced`, if that is still scheduled.
  virtual void AddNotificationInQueueInsteadOther(NotificationPtr notification, const NotificationPtr& replaced) = 0;
  /// Takes a notification that was cancelled out of the schedule, so that it no longer counts towards the cap.
  virtual void RemoveScheduledNotification(PushType type, const std::string& id) = 0;
};

/// Kept in the data folder, and saved after every change.
class NotificationQueue final : public Object, public INotificationQueue, public IInitializable {
 public:
  DESCRIBE_BASES(NotificationQueue, INotificationQueue)

  void Initialize() override;
  void UpdateQueue() override;
  NearestNotifications FillNearestNotificationsList(std::int64_t timestamp) const override;
  void AddNotificationInQueue(NotificationPtr notification) override;
  void AddNotificationInQueueInsteadOther(NotificationPtr notification, const NotificationPtr& replaced) override;
  void RemoveScheduledNotification(PushType type, const std::string& id) override;

  const NotificationQueueData& Data() const { return _data; }

 private:
  void Save();

  Inject<Settings::INotificationsSettings> _settings;
  Inject<CV::Framework::Core::PersistenceData::IPersistenceDataService> _persistence;
  NotificationQueueData _data;
};

}  // namespace CV::Framework::Notifications::Queue
