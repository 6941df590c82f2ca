#pragma once

#include <memory>

#include "framework/core/Namespaces.h"
#include "platform/container/Inject.h"
#include "platform/core/OrderedMap.h"
#include "platform/tasks/Task.h"
#include "services/notifications/NotificationAdapters.h"
#include "services/notifications/NotificationQueue.h"
#include "services/notifications/Permissions.h"

namespace CV::Framework::Notifications::Managers {

using Adapters::INotificationAdapter;
using Domains::Notification;
using Domains::NotificationPtr;
using ScheduleResults::ScheduleResult;

/// The one way to schedule, send and cancel notifications on the device, under the cap of the settings.
class INotificationManager {
 public:
  virtual ~INotificationManager() = default;
  /// Fails with LowPriority when the cap is full of notifications that are as important or more.
  virtual ScheduleResult ScheduleNotification(NotificationPtr notification) = 0;
  virtual void Send(Notification& notification) = 0;
  /// Also takes it out of the schedule, so that it no longer counts towards the cap.
  virtual void Cancel(PushType pushType, const std::string& identifier) = 0;
  virtual void CancelAll() = 0;
  virtual void ClearAll() = 0;
  virtual NotificationPtr GetOpenedNotification() = 0;
  virtual Task<bool> RequestPermission() = 0;
};

class NotificationManager final : public Object, public INotificationManager, public IInitializable {
 public:
  DESCRIBE_BASES(NotificationManager, INotificationManager)

  void Initialize() override;
  ScheduleResult ScheduleNotification(NotificationPtr notification) override;
  void Send(Notification& notification) override;
  void Cancel(PushType pushType, const std::string& identifier) override;
  void CancelAll() override;
  void ClearAll() override;
  NotificationPtr GetOpenedNotification() override;
  Task<bool> RequestPermission() override;

 private:
  ScheduleResult Replace(const NotificationPtr& replaced, const NotificationPtr& notification);
  INotificationAdapter* AdapterOf(PushType type) const;

  Inject<Providers::IPermissionsRequestProvider> _permissionProvider;
  OrderedMap<PushType, std::shared_ptr<INotificationAdapter>> _adapters;
  Inject<Settings::INotificationsSettings> _settings;
  Inject<Queue::INotificationQueue> _queue;
  InjectAll<Factories::INotificationsFactory> _factories;
  bool _permissionAllowed = false;
};

}  // namespace CV::Framework::Notifications::Managers
