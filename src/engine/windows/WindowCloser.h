#pragma once

#include "framework/core/Namespaces.h"
#include "platform/container/Inject.h"

namespace CV::Framework::Core::WindowSystem {
class IWindowManager;
}

namespace Plumtide::Scenes::Shared {

/// Closes a scene's windows when its container is torn down, while its other services still work.
class WindowCloser final : public Object, public IDisposable {
 public:
  void Dispose() override;

 private:
  InjectOptional<IWindowManager> _windowManager;
};

/// Binds the scene's window closer, torn down before the scene's other objects.
struct WindowCloserInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace Plumtide::Scenes::Shared
