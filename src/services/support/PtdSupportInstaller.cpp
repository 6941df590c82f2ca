/*
 * Binds the support service, built by a factory that hands it the log file strategy, and the
 * screenshot manager.
 */
#include "services/support/PtdSupportInstaller.h"

#include "framework/core/logging/file/FileLogStrategy.h"
#include "services/support/LogReportHandlers.h"
#include "services/support/SupportService.h"

using CV::Framework::Support::Managers::ScreenshotManager;
using Plumtide::Services::Support::PtdSupportService;

namespace Plumtide::Scenes::Shared {

void PtdSupportInstaller::InstallBindings(Container& container) {
  // The lambda holds a share of the installer, whose _fileLogStrategy it reads when the factory
  // runs.
  container.BindFactory<PtdSupportService>([installer = Share(this)](Container& services) {
    auto service = services.Create<PtdSupportService>();
    // Registered before the service is returned, so its users get it with the log file in place.
    service->RegisterLogFileStrategy(installer->_fileLogStrategy.Shared());
    return service;
  });
  container.Bind<ScreenshotManager>().NonLazy();
}

}  // namespace Plumtide::Scenes::Shared
