/*
 * Binds the stock support service and the screenshot manager, both marked non-lazy, so that
 * neither has to wait for someone to ask for it.
 */
#include "services/support/SupportInstaller.h"

#include "services/support/LogReportHandlers.h"
#include "services/support/SupportService.h"

using CV::Framework::Support::Managers::ScreenshotManager;
using CV::Framework::Support::Services::SupportService;

namespace CV::Framework::Support {

void SupportInstaller::InstallBindings(Container& container) {
  container.Bind<SupportService>().NonLazy();
  container.Bind<ScreenshotManager>().NonLazy();
}

}  // namespace CV::Framework::Support
