#include "services/firebase/FirebaseManager.h"

#include "framework/core/logging/CVLog.h"
#include "platform/container/Container.h"
#include "services/firebase/FirebaseCloudMessaging.h"
#include "services/firebase/FirebaseRemoteConfigManager.h"

namespace CV::Framework::Firebase {
namespace {

#ifdef NDEBUG
constexpr LogSeverity ServiceLogLevel = LogSeverity::Error;
#else
constexpr LogSeverity ServiceLogLevel = LogSeverity::Info;
#endif

}  // namespace

Task<> FirebaseManager::Start() {
  const DependencyStatus status = co_await _firebase->CheckAndFixDependencies();
  _firebase->SetLogLevel(ServiceLogLevel);
  if (status == DependencyStatus::Available) {
    CVLog::Log(Core::LogType::Firebase, LogLevel::Info, "Firebase dependencies resolved");
  } else {
    CVLog::LogError(Core::LogType::Firebase, "Could not resolve all Firebase dependencies: {0}", status);
  }
  _initialized = status == DependencyStatus::Available;
}

void InstallFirebase(Container& container) {
  container.Bind<LocalFirebaseService>();
  container.Bind<LocalRemoteConfigService>();
  container.Bind<FirebaseManager>();
  CV::RemoteConfig::RemoteConfigInstaller::InstallBindings(container);
  container.Bind<FirebaseCloudMessaging>();
}

}  // namespace CV::Framework::Firebase
