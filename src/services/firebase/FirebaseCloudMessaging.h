#pragma once

#include "framework/core/signals/SignalBus.h"
#include "services/firebase/FirebaseManager.h"

namespace CV::Framework::FirebaseSignals {

struct FirebasePushTokenReceivedSignal : Signal {
  DESCRIBE(FirebasePushTokenReceivedSignal, (Signal), (PushToken))
  std::string PushToken;
};

/// Push messages that carry data for the game.
}  // namespace CV::Framework::FirebaseSignals

namespace CV::Framework::CloudMessaging::Core {

class ICloudMessaging {
 public:
  struct Message {
    std::optional<IFirebaseService::MessageData> Data;
  };

  virtual ~ICloudMessaging() = default;
  virtual const ReactiveProperty<std::optional<bool>>& Initialized() const = 0;
  virtual Task<> SubscribeAsync(std::string topic) = 0;
  virtual Task<> UnsubscribeAsync(std::string topic) = 0;
  /// A message that nobody listens to is dropped.
  Event<Message> MessageReceived;
};

/// Becomes ready once Firebase is, and the device has a push token.
}  // namespace CV::Framework::CloudMessaging::Core

namespace CV::Framework::Firebase {

class FirebaseCloudMessaging final : public Object,
                                     public CloudMessaging::Core::ICloudMessaging,
                                     public IInitializable {
 public:
  DESCRIBE_BASES(FirebaseCloudMessaging, ICloudMessaging)
  /// The stored preference that holds the token.
  static constexpr std::string_view FirebaseTokenKey = "firebase_push_token";

  void Initialize() override;
  const ReactiveProperty<std::optional<bool>>& Initialized() const override { return _initialized; }
  Task<> SubscribeAsync(std::string topic) override { return _firebase->Subscribe(std::move(topic)); }
  Task<> UnsubscribeAsync(std::string topic) override { return _firebase->Unsubscribe(std::move(topic)); }

 private:
  Task<> OnFirebaseInitialized(std::optional<bool> usable);
  void SaveToken(const std::string& token);

  Inject<ISignalSender> _signalSender;
  Inject<Core::IFirebaseManager> _firebaseManager;
  Inject<IFirebaseService> _firebase;
  ReactiveProperty<std::optional<bool>> _initialized;
};

/// Binds the cloud messaging, made at the start.
struct CloudMessagingInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace CV::Framework::Firebase
