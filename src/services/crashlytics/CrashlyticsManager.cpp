#include "services/crashlytics/CrashlyticsManager.h"

#include "framework/core/logging/CVLog.h"
#include "net/handlers/CopyHandler.h"
#include "net/handlers/HandlerInstaller.h"
#include "protocol/common/LoginCommands.h"
#include "services/firebase/FirebaseManager.h"

using CV::Framework::Crashlytics::Messages::LoginOkSync;
using CV::Framework::Crashlytics::Messages::VersionSync;
using CV::Framework::PlatformNetClient::Handlers::Copy;
using CV::Framework::PlatformNetClient::Handlers::CopySyncHandler;
using CV::Framework::PlatformNetClient::Mappers::BindHandlers;

namespace CV::Framework::Crashlytics::Handlers::Sync {
namespace {

using LoginOKSyncHandler =
    CopySyncHandler<LoginOkSync, Nio::SLoginOK, Nio::Protocol::S_LOGIN_OK,
                    Copy<&Nio::SLoginOK::name, &LoginOkSync::Login>, Copy<&Nio::SLoginOK::uid, &LoginOkSync::UserId>>;

using VersionSyncHandler = CopySyncHandler<VersionSync, Nio::SVersion, Nio::Protocol::S_VERSION,
                                           Copy<&Nio::SVersion::version, &VersionSync::Version>>;

}  // namespace
}  // namespace CV::Framework::Crashlytics::Handlers::Sync

namespace CV::Framework::Crashlytics {

void CrashlyticsManager::Initialize() {
  _firebaseManager->Initialized().Subscribe(_listening, [this](std::optional<bool> ready) {
    if (ready == true) Flush();
  });
  _messageSubscriber->Subscribe(_listening, this, &CrashlyticsManager::OnLoginOk);
  _messageSubscriber->Subscribe(_listening,
                                [this](const VersionSync& sync) { SetCustomKey("Server version", sync.Version); });
  OnInitialize();
}

void CrashlyticsManager::Dispose() {
  _listening.Renew();
  OnDispose();
}

void CrashlyticsManager::Log(const std::string& message) {
  if (ICrashReporter* reporter = _readyReporter) reporter->Log(message);
}

void CrashlyticsManager::LogException(const std::exception& exception) {
  if (ICrashReporter* reporter = _readyReporter) reporter->LogException(exception);
}

void CrashlyticsManager::SetCustomKey(const std::string& key, const std::string& value) {
  CVLog::Log(LogType::Crashlytics, "Set custom key '{0}':'{1}'", key, value);
  if (_readyReporter) {
    _reporter->SetCustomKey(key, value);
  } else {
    _pendingKeys[key] = value;
  }
}

void CrashlyticsManager::Flush() {
  _readyReporter = _reporter.Get();
  CVLog::Log(LogType::Crashlytics, LogLevel::Info, "Initialized");
  for (const auto& [key, value] : std::exchange(_pendingKeys, {})) _reporter->SetCustomKey(key, value);
  if (const auto userId = std::exchange(_pendingUserId, {})) _reporter->SetUserId(std::to_string(*userId));
  OnFirebaseInitialized();
}

void CrashlyticsManager::OnLoginOk(const LoginOkSync& sync) {
  CVLog::Log(LogType::Crashlytics, "Set user ID: {0}", sync.UserId);
  if (_readyReporter) {
    _reporter->SetUserId(std::to_string(sync.UserId));
  } else {
    _pendingUserId = sync.UserId;
  }
  SetCustomKey("Player name", sync.Login);
}

void CrashlyticsInstaller::InstallBindings(Container& container) { container.Bind<CrashlyticsManager>(); }

void BindCrashlyticsHandlers(Container& container) {
  BindHandlers<Handlers::Sync::LoginOKSyncHandler, Handlers::Sync::VersionSyncHandler>(container);
}

}  // namespace CV::Framework::Crashlytics
