/*
 * Delivers the pushes that this device addresses to itself and logs that others go nowhere.
 * Initialize gives the device its lasting id and must come first, since PostNotification compares
 * the listed players with that id. An accepted push waits on an unscaled timer until Deliver lets
 * WillShow change it and shows it.
 */
#include "platform/outside/PushService.h"

#include <ctime>

#include "platform/core/EngineLog.h"
#include "platform/core/ScheduledCall.h"
#include "platform/crypto/Crypto.h"
#include "platform/device/DesktopNotifier.h"
#include "platform/storage/Preferences.h"

namespace Platform {
namespace {

/// Nothing if the text is no such time.
std::optional<UtcTime> ParseSendAfter(const std::string& text) {
  std::tm parts{};
  const char* end = strptime(text.c_str(), "%A, %d %B %Y %H:%M:%S", &parts);
  // The whole text must match, so "Wednesday, 15 January 2025 12:00:00 GMT" is refused for its
  // ending, and the push then goes out at once. Without the ending, timegm reads the parts as UTC,
  // whatever the device's time zone, and gives 1736942400.
  if (end == nullptr || *end != '\0') return std::nullopt;
  return std::chrono::system_clock::from_time_t(timegm(&parts));
}

}  // namespace

void LocalPushService::Initialize(const std::string& appId) {
  // A repeated call neither changes the id nor raises SubscriptionChanged again.
  if (_state.IsSubscribed) return;
  if (!Preferences::HasKey(UserIdKey)) Preferences::SetString(UserIdKey, Crypto::NewGuid());
  const PushSubscriptionState previous = _state;
  _state = {.IsSubscribed = true, .UserId = Preferences::GetString(UserIdKey)};
  EngineLog::Info(fmt::format("Pushes for {} come to this device here", appId.empty() ? "no app" : appId));
  SubscriptionChanged.Raise(_state, previous);
}

void LocalPushService::PostNotification(const Json& options) {
  bool toThisDevice = false;
  // One matching id is enough, whoever else is listed. A missing list, or one that is no array,
  // counts as no match.
  if (const Json* players = options.Find("include_player_ids");
      players != nullptr && players->GetKind() == Json::Kind::Array) {
    for (const Json& player : players->Elements())
      toThisDevice |= player.GetKind() == Json::Kind::Text && player.AsText() == _state.UserId;
  }
  // Only a push that a device sends to itself can come without the push service's servers.
  if (!toThisDevice) return EngineLog::Info("A push to other devices goes nowhere here");

  // Only the English text is read; a field without one gives an empty string.
  const auto text = [&](std::string_view field) {
    const Json* texts = options.Find(field);
    const Json* english = texts != nullptr && texts->GetKind() == Json::Kind::Object ? texts->Find("en") : nullptr;
    return english != nullptr && english->GetKind() == Json::Kind::Text ? english->AsText() : std::string();
  };
  PushNotificationData push{
      .NotificationId = std::to_string(++_lastId), .Title = text("headings"), .Body = text("contents")};
  const Json* sendAfter = options.Find("send_after");
  const auto at = sendAfter != nullptr && sendAfter->GetKind() == Json::Kind::Text ? ParseSendAfter(sendAfter->AsText())
                                                                                   : std::nullopt;
  // A missing, unreadable or past time means no delay.
  const Seconds delay =
      at ? std::max(Seconds(0), std::chrono::duration_cast<Seconds>(*at - Time::UtcNow())) : Seconds(0);
  After(delay, {this, [this, push] { Deliver(push); }}, TimeKind::Unscaled);
}

void LocalPushService::Deliver(PushNotificationData push) {
  if (WillShow) push = WillShow(std::move(push));
  if (!DesktopNotifier::Show(push.Title, push.Body))
    EngineLog::Info(fmt::format("Push: {}: {}", push.Title, push.Body));
}

}  // namespace Platform
