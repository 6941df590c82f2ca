#include "services/firebase/FirebaseManager.h"

#include "framework/core/logging/CVLog.h"
#include "platform/container/Container.h"
#include "platform/outside/CrashReporter.h"
#include "platform/outside/RemoteConfigService.h"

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

void FirebaseInstaller::InstallBindings(Container& container) {
  container.Bind<LocalFirebaseService>();
  container.Bind<LocalRemoteConfigService>();
  container.Bind<LocalCrashReporter>();
  container.Bind<FirebaseManager>();
}

}  // namespace CV::Framework::Firebase
