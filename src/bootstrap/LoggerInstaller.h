#pragma once

#include <memory>
#include <string_view>

#include "platform/container/Inject.h"

namespace CV::Framework::Core::ApplicationInfo {
class ISessionInfo;
}  // namespace CV::Framework::Core::ApplicationInfo

namespace CV::Framework::Core::Logger {
class FileLogStrategy;
}  // namespace CV::Framework::Core::Logger

namespace Plumtide::Scenes::Project {

/// Holds the remote log service's "Host" and "Token". While either is empty, nothing is sent.
inline constexpr std::string_view RemoteLogSettingsAddress = "Settings/CV Core/RemoteLogSettings";

/// Binds the log's file strategy, and installs all of the log's destinations when the container starts.
struct LoggerInstaller {
  /// Makes the one file strategy, named after the session.
  class PtdFileLogStrategyFactory final : public Object {
   public:
    std::shared_ptr<CV::Framework::Core::Logger::FileLogStrategy> Create() const;

   private:
    Inject<CV::Framework::Core::ApplicationInfo::ISessionInfo> _sessionInfo;
  };

  static void InstallBindings(Container& container);
};

}  // namespace Plumtide::Scenes::Project
