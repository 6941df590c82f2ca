#pragma once

#include <optional>
#include <string>

#include "platform/core/Callback.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/json/Json.h"
#include "platform/reflection/Describe.h"

namespace Platform {

struct PushSubscriptionState {
  bool IsSubscribed = false;
  /// This device's id with the push service. Empty until it is registered.
  std::string UserId;
};

/// A push as the push service hands it over.
struct PushNotificationData {
  std::string NotificationId;
  std::string Title;
  std::string Body;
  std::optional<Json> AdditionalData;
};

/// The outside service that brings pushes from the game's servers, or from a device to itself.
class IPushService {
 public:
  virtual ~IPushService() = default;
  virtual void Initialize(const std::string& appId) = 0;
  virtual PushSubscriptionState SubscriptionState() const = 0;
  /// "contents" and "headings" ({"en": text}), "include_player_ids", and "send_after", a UTC time such as
  /// "Wednesday, 15 January 2025 12:00:00".
  virtual void PostNotification(const Json& options) = 0;
  virtual void ClearNotifications() = 0;

  /// The current state and the one before.
  Event<PushSubscriptionState, PushSubscriptionState> SubscriptionChanged;
  /// Asked before a push shows; it shows what this gives back.
  Callback<PushNotificationData(PushNotificationData)> WillShow;
  /// The push through which the player opened the game, as JSON.
  Callback<void(const Json& opened)> Opened;
};

/// Stands in for it on the desktop: the device has an id of its own from its first start, and a push to itself
/// comes at its time through the desktop's notification service, or in the log.
class LocalPushService final : public Object, public IPushService {
 public:
  DESCRIBE_BASES(LocalPushService, IPushService)
  static constexpr std::string_view UserIdKey = "PT_PushUserId";

  void Initialize(const std::string& appId) override;
  PushSubscriptionState SubscriptionState() const override { return _state; }
  void PostNotification(const Json& options) override;
  void ClearNotifications() override {}

 private:
  void Deliver(PushNotificationData push);

  PushSubscriptionState _state;
  int _lastId = 0;
};

}  // namespace Platform
