/*
 * Keeps one unscaled timer for each scheduled notification and decides, when it ends, whether the
 * player sees anything. Schedule files the notification and its timer under one id, and cancelling
 * or falling due removes both, so the two maps hold the same ids between calls.
 */
#include "platform/outside/LocalNotifications.h"

#include "platform/core/EngineLog.h"
#include "platform/device/DesktopNotifier.h"

namespace Platform {

LocalNotifications::LocalNotifications(const Event<bool>& pauseChanged) {
  pauseChanged.Subscribe(this, [this](bool paused) { _away = paused; });
}

int LocalNotifications::Schedule(DeviceNotification notification) {
  const int id = ++_lastId;
  // A time already past gives a wait of zero: at 12:00:10, a notification for 12:00:30 waits 20
  // seconds and one for 12:00:00 waits none.
  const auto delay = std::max(Seconds(0), std::chrono::duration_cast<Seconds>(notification.FireTime - Time::UtcNow()));
  _scheduled[id] = std::move(notification);
  _timers[id] = After(delay, {this, [this, id] { FallDue(id); }}, TimeKind::Unscaled);
  return id;
}

void LocalNotifications::Cancel(int id) {
  if (const auto timer = _timers.find(id); timer != _timers.end()) timer->second.Cancel();
  _timers.erase(id);
  _scheduled.erase(id);
}

void LocalNotifications::CancelAll() {
  for (auto& [id, timer] : _timers) timer.Cancel();
  _timers.clear();
  _scheduled.clear();
}

std::optional<NotificationChannel> LocalNotifications::GetChannel(const std::string& id) const {
  const auto channel = _channels.find(id);
  return channel != _channels.end() ? std::optional(channel->second) : std::nullopt;
}

void LocalNotifications::FallDue(int id) {
  // A copy, since the entry is erased before its title and text are used.
  const DeviceNotification notification = _scheduled.at(id);
  _scheduled.erase(id);
  _timers.erase(id);
  // A device shows nothing of a game that is in front of the player.
  if (!_away) return EngineLog::Info("A notification fell due while the game was open: " + notification.Title);
  if (!DesktopNotifier::Show(notification.Title, notification.Text)) {
    EngineLog::Info(fmt::format("Notification: {}: {}", notification.Title, notification.Text));
  }
}

}  // namespace Platform
