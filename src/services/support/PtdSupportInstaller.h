#pragma once

#include "platform/container/Container.h"
#include "platform/container/Inject.h"

namespace CV::Framework::Core::Logger {
class FileLogStrategy;
}

namespace Plumtide::Scenes::Shared {

/// The game's support service, whose mails attach the project's log files, and the screenshots of its bug reports.
/// The container makes it, and gives it the log's file strategy: `container.Create<PtdSupportInstaller>()`.
class PtdSupportInstaller final : public Object {
 public:
  void InstallBindings(Container& container);

 private:
  Inject<CV::Framework::Core::Logger::FileLogStrategy> _fileLogStrategy;
};

}  // namespace Plumtide::Scenes::Shared
