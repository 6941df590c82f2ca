#pragma once

#include "framework/core/Namespaces.h"
#include "platform/container/Inject.h"

namespace CV::Framework::Core::WindowSystem::Factories {
class IWindowManagerFactory;
}  // namespace CV::Framework::Core::WindowSystem::Factories

namespace Plumtide::Engine {

/// The base of what starts a scene. A subclass calls this Initialize first.
class Bootstrap : public Object, public IInitializable, public IDisposable {
 public:
  void Initialize() override;

  /// 0 (match the width) on a screen that is narrower than 16:9, else 1 (match the height).
  static float GetCanvasWidthHeightMatch();

 private:
  Inject<CV::Framework::Core::WindowSystem::Factories::IWindowManagerFactory> _windowManagerFactory;
};

}  // namespace Plumtide::Engine
