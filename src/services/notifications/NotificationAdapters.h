#pragma once

// The ways in which a notification reaches the device: the device's own scheduler, and pushes that the push service
// brings. One adapter for each, made by its factory when the manager starts.

#include <memory>
#include <vector>

#include "framework/core/Namespaces.h"
#include "platform/container/Inject.h"
#include "services/notifications/Notification.h"

namespace Platform {
class ILocalNotifications;
class IPushService;
struct PushNotificationData;
}  // namespace Platform

namespace CV::Framework::Notifications::Adapters {

using Domains::Notification;
using Domains::NotificationPtr;

class INotificationAdapter {
 public:
  virtual ~INotificationAdapter() = default;
  virtual PushType Type() const = 0;
  /// Gives the notification the device's id for it.
  virtual void Send(Notification& notification) = 0;
  virtual void Cancel(const std::string& identifier) = 0;
  virtual void CancelAll() = 0;
  virtual void ClearAll() = 0;
  virtual NotificationPtr GetOpenedNotification() = 0;
  virtual void Activate() = 0;
};

class NotificationAdapter : public Object, public INotificationAdapter {
 public:
  void Send(Notification& /*notification*/) override {}
  void Cancel(const std::string& /*identifier*/) override {}
  void CancelAll() override {}
  void ClearAll() override {}
  NotificationPtr GetOpenedNotification() override { return nullptr; }
  void Activate() override {}
  virtual std::vector<NotificationPtr> GetReceivedNotificationList() { return {}; }
};

}  // namespace CV::Framework::Notifications::Adapters

namespace CV::Framework::Notifications::Adapters::Local {

/// The device's own notifications, on one channel.
class AndroidNotificationAdapter : public NotificationAdapter {
 public:
  static constexpr std::string_view ChannelId = "channel_id";

  PushType Type() const override { return PushType::Local; }
  void Send(Notification& notification) override;
  void Cancel(const std::string& identifier) override;
  void CancelAll() override;
  void ClearAll() override;
  NotificationPtr GetOpenedNotification() override;
  void Activate() override;

 protected:
  virtual std::string SmallIcon() const { return {}; }

 private:
  void RegisterNotificationChannel(int importance);

  Inject<Platform::ILocalNotifications> _device;
};

}  // namespace CV::Framework::Notifications::Adapters::Local

namespace CV::Framework::Notifications::Adapters::Remote {

class OneSignalNotificationAdapter final : public NotificationAdapter {
 public:
  static constexpr std::string_view OpenedPushAlias = "NotificationManagerOpenedPush";

  PushType Type() const override { return PushType::Remote; }
  /// Starts the push service, and listens to what it brings from now on.
  void Init();
  /// To this device, at the notification's time.
  void Send(Notification& notification) override;
  void ClearAll() override;
  NotificationPtr GetOpenedNotification() override;
  std::vector<NotificationPtr> GetReceivedNotificationList() override;
  /// Empty until the push service has registered the device.
  std::string GetOneSignalUserId() const;

 private:
  static Platform::PushNotificationData HandleNotificationReceived(Platform::PushNotificationData push);
  static void HandleNotificationOpened(const Json& opened);

  Inject<Platform::IPushService> _push;
  Inject<Settings::INotificationsSettings> _settings;
};

}  // namespace CV::Framework::Notifications::Adapters::Remote

namespace CV::Framework::Notifications::Factories {

using Adapters::INotificationAdapter;

class INotificationsFactory {
 public:
  virtual ~INotificationsFactory() = default;
  virtual std::shared_ptr<INotificationAdapter> GetAdapter() = 0;
};

class NotificationsFactory : public Object, public INotificationsFactory {
 protected:
  Inject<Container> _container;
};

class AndroidNotificationsFactory final : public NotificationsFactory {
 public:
  DESCRIBE_BASES(AndroidNotificationsFactory, INotificationsFactory)
  std::shared_ptr<INotificationAdapter> GetAdapter() override;
};

/// Keeps the one push adapter of the process, which several parties ask for its id.
class OneSignalNotificationsFactory final : public NotificationsFactory {
 public:
  DESCRIBE_BASES(OneSignalNotificationsFactory, INotificationsFactory)
  std::shared_ptr<INotificationAdapter> GetAdapter() override;

 private:
  std::shared_ptr<Adapters::Remote::OneSignalNotificationAdapter> _adapter;
};

}  // namespace CV::Framework::Notifications::Factories

namespace Plumtide::Scenes::Generic::PushNotifications::Adapters {

/// The game's, with its icon.
class PTDAndroidNotificationAdapter final
    : public CV::Framework::Notifications::Adapters::Local::AndroidNotificationAdapter {
 public:
  static constexpr std::string_view SmallIconId = "icon_default";

 private:
  std::string SmallIcon() const override { return std::string(SmallIconId); }
};

}  // namespace Plumtide::Scenes::Generic::PushNotifications::Adapters

namespace Plumtide::Scenes::Generic::PushNotifications::Factories {

class PTDAndroidNotificationsFactory final : public CV::Framework::Notifications::Factories::NotificationsFactory {
 public:
  DESCRIBE_BASES(PTDAndroidNotificationsFactory, INotificationsFactory)
  std::shared_ptr<CV::Framework::Notifications::Adapters::INotificationAdapter> GetAdapter() override;
};

}  // namespace Plumtide::Scenes::Generic::PushNotifications::Factories
