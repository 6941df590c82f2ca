/*
 * Keeps the scheduled and the shown notifications in one persisted record, and finds those near a
 * given time for the cap. Initialize loads the record, and UpdateQueue moves entries from the
 * first list to the second once their time has passed. AddNotificationInQueue inserts by time, and
 * the backward search in FillNearestNotificationsList relies on that order.
 */
#include "services/notifications/NotificationQueue.h"

#include <algorithm>

#include "framework/core/persistence/IPersistenceDataService.h"
#include "framework/core/time/Epoch.h"

namespace CV::Framework::Notifications::Queue {
namespace {

std::int64_t TimestampOf(const NotificationPtr& notification) {
  return Timers::Epoch::ConvertToTimestamp(notification->DateTime);
}

}  // namespace

void NotificationQueue::Initialize() {
  if (auto stored = _persistence->TryLoad<NotificationQueueData>()) {
    _data = std::move(*stored);
    // A damaged record may name nobody in a place.
    std::erase(_data.ScheduledNotificationList, nullptr);
    std::erase(_data.LatestShownNotificationList, nullptr);
  } else {
    Save();
  }
  UpdateQueue();
}

void NotificationQueue::UpdateQueue() {
  const std::int64_t now = Timers::Epoch::Current();
  auto& scheduled = _data.ScheduledNotificationList;
  for (auto entry = scheduled.rbegin(); entry != scheduled.rend();) {
    // An entry due at this very timestamp stays scheduled until a later update.
    if (TimestampOf(*entry) < now) {
      _data.LatestShownNotificationList.push_back(*entry);
      // The base of the next reverse iterator is the forward position of this entry. Erasing
      // returns the position after it, and a reverse iterator made from that points to the entry
      // before, so none is skipped and no invalid iterator is used.
      entry = std::make_reverse_iterator(scheduled.erase(std::next(entry).base()));
    } else {
      ++entry;
    }
  }
  Save();
}

NearestNotifications NotificationQueue::FillNearestNotificationsList(std::int64_t t) const {
  const std::int64_t period = _settings->LocalNotificationsPeriodInSeconds();
  const auto max = static_cast<std::size_t>(std::max(0, _settings->MaxNotificationsForPeriod()));
  NearestNotifications nearest;
  auto& past = nearest.Past;
  auto& future = nearest.Future;
  for (auto entry = _data.ScheduledNotificationList.rbegin(); entry != _data.ScheduledNotificationList.rend();
       ++entry) {
    const std::int64_t time = TimestampOf(*entry);
    // With t 10000 and a period of 3600, 6400 and 9999 are past, 10000 and 13600 are future, and
    // 13601 is neither.
    if (time < t) {
      if (time >= t - period) past.insert(past.begin(), *entry);
    } else if (time <= t + period) {
      future.insert(future.begin(), *entry);
      // The walk goes from late to early, so the back is the farthest from t. With a cap of 2,
      // entries at 10500, 11000 and 12000 leave the first two.
      if (future.size() > max) future.pop_back();
    }
    // In a list in time order the later entries have been seen before Past fills, so stopping here
    // loses nothing from Future.
    if (past.size() >= max) break;
  }
  if (past.size() >= max) return nearest;
  // Notifications already shown fill what room is left in Past, as they count towards the cap too.
  for (auto entry = _data.LatestShownNotificationList.rbegin(); entry != _data.LatestShownNotificationList.rend();
       ++entry) {
    const std::int64_t time = TimestampOf(*entry);
    if (time >= t - period && time < t) past.insert(past.begin(), *entry);
    if (past.size() >= max) break;
  }
  return nearest;
}

void NotificationQueue::AddNotificationInQueue(NotificationPtr notification) {
  auto& scheduled = _data.ScheduledNotificationList;
  const std::int64_t time = TimestampOf(notification);
  // The strict comparison puts a new entry behind those of the same time.
  const auto after =
      std::ranges::find_if(scheduled, [time](const NotificationPtr& entry) { return TimestampOf(entry) > time; });
  scheduled.insert(after, std::move(notification));
  Save();
}

void NotificationQueue::AddNotificationInQueueInsteadOther(NotificationPtr notification,
                                                           const NotificationPtr& replaced) {
  auto& scheduled = _data.ScheduledNotificationList;
  // Compared by pointer, so the replaced one must be the object the queue handed out, not a copy.
  if (const auto place = std::ranges::find(scheduled, replaced); place != scheduled.end())
    *place = std::move(notification);
  Save();
}

void NotificationQueue::RemoveScheduledNotification(PushType type, const std::string& id) {
  // The type is compared too, since ids come from different services and are not unique across
  // them.
  std::erase_if(_data.ScheduledNotificationList,
                [&](const NotificationPtr& entry) { return entry->Type == type && entry->Id == id; });
  Save();
}

void NotificationQueue::Save() { _persistence->Save(_data); }

}  // namespace CV::Framework::Notifications::Queue
