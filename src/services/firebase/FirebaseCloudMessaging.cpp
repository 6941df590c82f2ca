#include "services/firebase/FirebaseCloudMessaging.h"

#include "framework/core/logging/CVLog.h"
#include "platform/container/Container.h"
#include "platform/storage/Preferences.h"
#include "platform/tasks/Waits.h"

namespace CV::Framework::Firebase {

void FirebaseCloudMessaging::Initialize() {
  _firebaseManager->Initialized().Subscribe(this, &FirebaseCloudMessaging::OnFirebaseInitialized);
}

Task<> FirebaseCloudMessaging::OnFirebaseInitialized(std::optional<bool> usable) {
  if (usable != true) {
    _initialized = usable;
    co_return;
  }
  _firebase->TokenReceived.Subscribe(this, &FirebaseCloudMessaging::SaveToken);
  _firebase->MessageReceived.Subscribe(
      this, [this](const std::optional<IFirebaseService::MessageData>& data) { MessageReceived.Raise({data}); });
  co_await Delay(500ms);

  // Logs are uploaded, so the token itself stays out of them.
  const bool known = !Preferences::GetString(FirebaseTokenKey).empty();
  CVLog::Log(Core::LogType::Firebase, "Current Firebase push token: {0}", known ? "***" : "");
  if (!known) SaveToken(co_await _firebase->GetToken());
  _initialized = true;
}

void FirebaseCloudMessaging::SaveToken(const std::string& token) {
  Preferences::SetString(FirebaseTokenKey, token);
  CVLog::Log(Core::LogType::Firebase, "Received Firebase push token: ***");
  _signalSender->Send(FirebaseSignals::FirebasePushTokenReceivedSignal{.PushToken = token});
}

void CloudMessagingInstaller::InstallBindings(Container& container) { container.Bind<FirebaseCloudMessaging>(); }

}  // namespace CV::Framework::Firebase
