/*
 * Decides whether a notification may be scheduled, and passes it to the adapter for its push type.
 * Initialize must run first, as it fills the adapter map that the other methods use; a type
 * without an adapter is passed over silently. ScheduleNotification asks the queue for the
 * neighbours of the new time, then adds the notification, replaces a less important one or refuses
 * it. The queue keeps the record from which the cap is counted, while the adapters do the
 * delivery.
 */
#include "services/notifications/NotificationManager.h"

#include "framework/core/time/Epoch.h"

using CV::Framework::Notifications::Queue::NearestNotifications;
using CV::Framework::Notifications::ScheduleResults::ScheduleError;

namespace CV::Framework::Notifications::Managers {

void NotificationManager::Initialize() {
  for (const auto& factory : _factories.Get()) {
    auto adapter = factory->GetAdapter();
    const PushType type = adapter->Type();
    // The map has one place for each type, so a doubled factory is reported here instead of its
    // adapter being dropped unnoticed.
    if (_adapters.contains(type)) {
      throw std::logic_error(fmt::format("Two notification factories give {} adapters", EnumName(type)));
    }
    _adapters.emplace(type, std::move(adapter));
  }
}

ScheduleResult NotificationManager::ScheduleNotification(NotificationPtr notification) {
  // A negative setting counts as zero; cast directly, it would become a huge size and lift the
  // cap.
  const auto max = static_cast<std::size_t>(std::max(0, _settings->MaxNotificationsForPeriod()));
  _queue->UpdateQueue();
  const NearestNotifications nearest =
      _queue->FillNearestNotificationsList(Timers::Epoch::ConvertToTimestamp(notification->DateTime));
  if (nearest.Past.size() < max && nearest.Future.size() < max) {
    _queue->AddNotificationInQueue(notification);
    Send(*notification);
    return {};
  }
  // Strictly less important: a new priority 1 may displace a 2 but not another 1. The searches run
  // from the latest entry back and take the first match, so among priorities 3, 1, 2 in time order
  // the 2 goes, not the 3.
  const auto lessImportant = [&](const NotificationPtr& entry) { return entry->Priority > notification->Priority; };
  if (nearest.Past.size() < max) {
    if (const auto found = std::ranges::find_if(nearest.Future.rbegin(), nearest.Future.rend(), lessImportant);
        found != nearest.Future.rend()) {
      return Replace(*found, notification);
    }
  }
  if (const auto found = std::ranges::find_if(nearest.Past.rbegin(), nearest.Past.rend(), lessImportant);
      found != nearest.Past.rend()) {
    return Replace(*found, notification);
  }
  return ScheduleResult(ScheduleError::LowPriority);
}

ScheduleResult NotificationManager::Replace(const NotificationPtr& replaced, const NotificationPtr& notification) {
  _queue->AddNotificationInQueueInsteadOther(notification, replaced);
  // The caller's lists still hold the replaced notification, so its Type and Id can be read after
  // it has lost its place in the queue.
  if (INotificationAdapter* adapter = AdapterOf(replaced->Type)) adapter->Cancel(replaced->Id);
  Send(*notification);
  return {};
}

void NotificationManager::Send(Notification& notification) {
  if (INotificationAdapter* adapter = AdapterOf(notification.Type)) adapter->Send(notification);
}

void NotificationManager::Cancel(PushType pushType, const std::string& identifier) {
  if (INotificationAdapter* adapter = AdapterOf(pushType)) adapter->Cancel(identifier);
  // What will not come takes no place under the cap, else a few pauses would fill it for good.
  _queue->RemoveScheduledNotification(pushType, identifier);
}

void NotificationManager::CancelAll() {
  for (const auto& [type, adapter] : _adapters) adapter->CancelAll();
}

void NotificationManager::ClearAll() {
  for (const auto& [type, adapter] : _adapters) adapter->ClearAll();
}

NotificationPtr NotificationManager::GetOpenedNotification() {
  // Adapters after the first answer are not asked, so a push opening that is still stored waits
  // for a later call.
  for (const auto& [type, adapter] : _adapters) {
    if (auto opened = adapter->GetOpenedNotification()) return opened;
  }
  return nullptr;
}

Task<bool> NotificationManager::RequestPermission() {
  const bool allowed = co_await _permissionProvider->RequestPermission();
  // The flag is set only on a grant, so a refusal leaves a later request free to activate the
  // adapters, and repeated grants do not activate them again.
  if (allowed && !std::exchange(_permissionAllowed, true)) {
    for (const auto& [type, adapter] : _adapters) adapter->Activate();
  }
  co_return allowed;
}

INotificationAdapter* NotificationManager::AdapterOf(PushType type) const {
  const auto adapter = _adapters.find(type);
  return adapter != _adapters.end() ? adapter->second.get() : nullptr;
}

}  // namespace CV::Framework::Notifications::Managers
