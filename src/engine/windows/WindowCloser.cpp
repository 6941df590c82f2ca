/*
 * Closes windows during the container's teardown, through a closer bound with its own execution
 * order.
 */
#include "engine/windows/WindowCloser.h"

#include "framework/core/windows/IWindowManager.h"
#include "platform/container/Container.h"

namespace Plumtide::Scenes::Shared {

void WindowCloser::Dispose() {
  // The manager is an optional injection, so a scene may lack one.
  if (_windowManager) _windowManager->CloseWindows(/*includingDeferred=*/false);
}

void WindowCloserInstaller::InstallBindings(Container& container) {
  constexpr int disposedFirst = 1000;
  container.Bind<WindowCloser>().ExecutionOrder(disposedFirst);
}

}  // namespace Plumtide::Scenes::Shared
