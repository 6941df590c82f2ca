#pragma once

#include <atomic>
#include <optional>

#include "framework/core/messages/MessageBus.h"
#include "platform/container/Inject.h"
#include "platform/core/OrderedMap.h"
#include "platform/outside/CrashReporter.h"
#include "services/crashlytics/ICrashlyticsManager.h"

namespace CV::Framework::Firebase::Core {
class IFirebaseManager;
}  // namespace CV::Framework::Firebase::Core

namespace CV::Framework::Crashlytics {

enum class LogType { Crashlytics };
DESCRIBE_ENUM(LogType, Crashlytics)

}  // namespace CV::Framework::Crashlytics

namespace CV::Framework::Crashlytics::Messages {

struct LoginOkSync : MessageSync {
  DESCRIBE(LoginOkSync, (MessageSync), (Login, UserId))
  std::string Login;
  int UserId = 0;
};

struct VersionSync : MessageSync {
  DESCRIBE(VersionSync, (MessageSync), (Version))
  std::string Version;
};

}  // namespace CV::Framework::Crashlytics::Messages

namespace CV::Framework::Crashlytics {

/// Feeds the crash reporter once Firebase is ready, and labels its reports with the player and the server's version.
/// Log and LogException may be called from any thread.
class CrashlyticsManager : public Object, public ICrashlyticsManager, public IInitializable, public IDisposable {
 public:
  DESCRIBE_BASES(CrashlyticsManager, ICrashlyticsManager)

  void Initialize() override;
  void Dispose() override;

  void Log(const std::string& message) override;
  void LogException(const std::exception& exception) override;
  void SetCustomKey(const std::string& key, const std::string& value) override;

 protected:
  virtual void OnInitialize() {}
  virtual void OnDispose() {}
  virtual void OnFirebaseInitialized() {}

 private:
  void Flush();
  void OnLoginOk(const Messages::LoginOkSync& sync);

  Inject<Firebase::Core::IFirebaseManager> _firebaseManager;
  Inject<IMessageSubscriber> _messageSubscriber;
  Inject<ICrashReporter> _reporter;
  Scope _listening{this};
  /// Null until Firebase is ready. Other threads go through this, since they may not resolve an Inject.
  std::atomic<ICrashReporter*> _readyReporter = nullptr;
  OrderedMap<std::string, std::string> _pendingKeys;
  std::optional<int> _pendingUserId;
};

/// Binds the manager, made at the start. The game binds it itself, with the other outside services.
struct CrashlyticsInstaller {
  static void InstallBindings(Container& container);
};

/// Binds the handlers of the server's login and version messages, which label the reports.
void BindCrashlyticsHandlers(Container& container);

}  // namespace CV::Framework::Crashlytics
