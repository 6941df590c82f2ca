#pragma once

#include "framework/core/Namespaces.h"
#include "platform/scene/Scene.h"

namespace CV::Framework::SplashScreen {

/// The splash of a product without one of its own: after a fixed time it gives way to the preloading scene.
class SplashScreenInstaller final : public SceneInstaller {
 public:
  void InstallBindings(Container& container) override;
};

}  // namespace CV::Framework::SplashScreen
