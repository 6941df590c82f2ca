/*
 * Turns notifications into calls to the device's scheduler or the push service, and turns what
 * those report back into notifications. The local adapter keeps no list of its own: the device's
 * number, written into Id as text, links Send, Cancel and the opened notification. The push
 * adapter works through two static handlers, one filling an in-memory list of received pushes, the
 * other storing the last opened push in the preferences until GetOpenedNotification takes it. The
 * push factory runs Init before it hands out its adapter, as that starts the service and connects
 * the handlers.
 */
#include "services/notifications/NotificationAdapters.h"

#include <charconv>

#include <fmt/chrono.h>

#include "framework/core/logging/CVLog.h"
#include "platform/container/Container.h"
#include "platform/outside/LocalNotifications.h"
#include "platform/outside/PushService.h"
#include "platform/storage/Preferences.h"

using CV::Framework::Notifications::Adapters::INotificationAdapter;
using CV::Framework::Notifications::Adapters::Local::AndroidNotificationAdapter;
using CV::Framework::Notifications::Adapters::Remote::OneSignalNotificationAdapter;

namespace CV::Framework::Notifications::Adapters {
namespace {

/// Android's high importance.
constexpr int HighImportance = 4;

/// Every push that has come in this run.
std::vector<NotificationPtr>& ReceivedNotifications() {
  // Built on first use and shared by the process, because the static handler that fills it has no
  // adapter to keep it in.
  static std::vector<NotificationPtr> received;
  return received;
}

NotificationPtr FromPush(const Platform::PushNotificationData& push) {
  auto notification = std::make_shared<Notification>();
  // The push's own id replaces the random one from the constructor, even when it is empty.
  notification->Id = push.NotificationId;
  notification->Title = push.Title;
  notification->Content = push.Body;
  if (push.AdditionalData) FromJson(*push.AdditionalData, notification->AdditionalData);
  return notification;
}

}  // namespace
}  // namespace CV::Framework::Notifications::Adapters

namespace CV::Framework::Notifications::Adapters::Local {

void AndroidNotificationAdapter::Send(Notification& notification) {
  // The additional data travels as JSON text in the intent, and GetOpenedNotification parses it
  // back from there.
  const int id = _device->Schedule({.ChannelId = std::string(ChannelId),
                                    .Title = notification.Title,
                                    .Text = notification.Content,
                                    .SmallIcon = SmallIcon(),
                                    .FireTime = notification.DateTime,
                                    .IntentData = ToJson(notification.AdditionalData).Dump()});
  // The queue holds this same object through a shared pointer, so its entry now carries the id
  // that Cancel needs.
  notification.Id = std::to_string(id);
}

void AndroidNotificationAdapter::Cancel(const std::string& identifier) {
  int id = 0;
  // Only a whole, nonzero number reaches the device. "17" cancels 17, while a GUID that begins
  // with "3f" parses as 3 and stops at the f, so the end check rejects it; without that check
  // notification 3 would be cancelled. A notification that was never sent still has such a GUID.
  const auto [end, error] = std::from_chars(identifier.data(), identifier.data() + identifier.size(), id);
  if (error == std::errc() && end == identifier.data() + identifier.size() && id != 0) _device->Cancel(id);
}

void AndroidNotificationAdapter::CancelAll() { _device->CancelAll(); }

void AndroidNotificationAdapter::ClearAll() { _device->ClearAll(); }

NotificationPtr AndroidNotificationAdapter::GetOpenedNotification() {
  const auto opened = _device->LastOpened();
  if (!opened || opened->second.ChannelId != ChannelId) return nullptr;
  auto notification = std::make_shared<Notification>();
  notification->Id = std::to_string(opened->first);
  notification->Title = opened->second.Title;
  notification->Content = opened->second.Text;
  // Text that is not JSON leaves AdditionalData unset, and the notification is still returned with
  // its title and content.
  if (const auto data = Json::TryParse(opened->second.IntentData)) {
    try {
      FromJson(*data, notification->AdditionalData);
    } catch (const JsonError&) {
      // A payload of another shape is left out.
    }
  }
  return notification;
}

void AndroidNotificationAdapter::Activate() { RegisterNotificationChannel(HighImportance); }

void AndroidNotificationAdapter::RegisterNotificationChannel(int importance) {
  // An existing channel is left as it is, so a new name or importance here does not reach a device
  // that already has the channel. An answer with an empty Id counts as no channel.
  if (const auto channel = _device->GetChannel(std::string(ChannelId)); channel && !channel->Id.empty()) return;
  _device->RegisterChannel({.Id = std::string(ChannelId),
                            .Name = "Default Channel",
                            .Description = "Generic notifications",
                            .Importance = importance});
}

}  // namespace CV::Framework::Notifications::Adapters::Local

namespace CV::Framework::Notifications::Adapters::Remote {

void OneSignalNotificationAdapter::Init() {
  _push->Initialize(_settings->GetAppId());
  // Both handlers are static and use no adapter state, so they can stay connected for ever without
  // depending on the life of this adapter.
  _push->WillShow = {Lifetime::Forever(), &OneSignalNotificationAdapter::HandleNotificationReceived};
  _push->Opened = {Lifetime::Forever(), &OneSignalNotificationAdapter::HandleNotificationOpened};
}

Platform::PushNotificationData OneSignalNotificationAdapter::HandleNotificationReceived(
    Platform::PushNotificationData push) {
  const Json written = Json::Object({{"notificationId", push.NotificationId},
                                     {"title", push.Title},
                                     {"body", push.Body},
                                     {"additionalData", push.AdditionalData.value_or(Json())}});
  CVLog::Log(LogType::Notifications, "HandleNotificationReceived: " + written.Dump());
  ReceivedNotifications().push_back(FromPush(push));
  return push;
}

void OneSignalNotificationAdapter::HandleNotificationOpened(const Json& opened) {
  CVLog::Log(LogType::Notifications, "HandleNotificationOpened: " + opened.Dump());
  // One key holds one push, so a second opening replaces a first that nobody has fetched yet.
  Preferences::SetString(OpenedPushAlias, opened.Dump());
}

// The time is cut to whole seconds because %S would otherwise print the fraction as well:
// 14:30:00.75 goes out as 14:30:00.
void OneSignalNotificationAdapter::Send(Notification& notification) {
  // The push service reads its time in this pattern, in UTC.
  const auto sendAfter =
      fmt::format("{:%A, %d %B %Y %H:%M:%S}", std::chrono::floor<std::chrono::seconds>(notification.DateTime));
  const Json options = Json::Object({{"contents", Json::Object({{"en", notification.Content}})},
                                     {"headings", Json::Object({{"en", notification.Title}})},
                                     {"include_player_ids", Json::Array({GetOneSignalUserId()})},
                                     {"send_after", sendAfter}});
  CVLog::Log(LogType::Notifications, "OneSignal: send notification: " + options.Dump());
  _push->PostNotification(options);
}

void OneSignalNotificationAdapter::ClearAll() { _push->ClearNotifications(); }

NotificationPtr OneSignalNotificationAdapter::GetOpenedNotification() {
  if (!Preferences::HasKey(OpenedPushAlias)) return nullptr;
  const auto opened = Json::TryParse(Preferences::GetString(OpenedPushAlias));
  // Deleted before the text is checked or converted, so a stored opening is handed out at most
  // once and an unreadable one does not come back at the next call.
  Preferences::DeleteKey(OpenedPushAlias);
  if (!opened) return nullptr;
  const Json& push = (*opened)["notification"];
  return FromPush(
      {.NotificationId = push["notificationId"].IsNull() ? "" : push["notificationId"].AsText(),
       .Title = push["title"].IsNull() ? "" : push["title"].AsText(),
       .Body = push["body"].IsNull() ? "" : push["body"].AsText(),
       .AdditionalData = push["additionalData"].IsNull() ? std::nullopt : std::optional(push["additionalData"])});
}

std::vector<NotificationPtr> OneSignalNotificationAdapter::GetReceivedNotificationList() {
  // The caller gets a copy of the list, in which later pushes do not appear, but its entries are
  // the same shared objects.
  return ReceivedNotifications();
}

std::string OneSignalNotificationAdapter::GetOneSignalUserId() const { return _push->SubscriptionState().UserId; }

}  // namespace CV::Framework::Notifications::Adapters::Remote

namespace CV::Framework::Notifications::Factories {

std::shared_ptr<INotificationAdapter> AndroidNotificationsFactory::GetAdapter() {
  return _container->Create<AndroidNotificationAdapter>();
}

std::shared_ptr<INotificationAdapter> OneSignalNotificationsFactory::GetAdapter() {
  // Init runs on the first call only. Later callers share the adapter, so the service is not
  // started again.
  if (!_adapter) {
    _adapter = _container->Create<OneSignalNotificationAdapter>();
    _adapter->Init();
  }
  return _adapter;
}

}  // namespace CV::Framework::Notifications::Factories

namespace Plumtide::Scenes::Generic::PushNotifications::Factories {

std::shared_ptr<INotificationAdapter> PTDAndroidNotificationsFactory::GetAdapter() {
  return _container->Create<Adapters::PTDAndroidNotificationAdapter>();
}

}  // namespace Plumtide::Scenes::Generic::PushNotifications::Factories
