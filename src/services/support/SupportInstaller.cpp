#include "services/support/SupportInstaller.h"

#include "framework/core/logging/file/FileLogStrategy.h"
#include "services/support/LogReportHandlers.h"
#include "services/support/SupportService.h"

using CV::Framework::Packages::Support::Runtime::Source::SupportConfig;

namespace Plumtide::Services::Support {

void InstallPtdSupport(Container& container) {
  using namespace CV::Framework::Support;
  container.Bind<SupportConfig>();
  container
      .BindFactory<PtdSupportService>([](Container& services) {
        auto service = services.Create<PtdSupportService>();
        service->RegisterLogFileStrategy(services.Resolve<CV::Framework::Core::Logger::FileLogStrategy>());
        return service;
      })
      .NonLazy();
  container.Bind<ScreenshotManager>().NonLazy();
  BindLogReportHandlers(container);
}

}  // namespace Plumtide::Services::Support
