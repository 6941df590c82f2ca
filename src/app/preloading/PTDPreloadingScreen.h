#pragma once

#include "app/preloading/PreloadingScreenInstaller.h"

namespace Plumtide::Scenes::Preloading {

/// The game's preloading scene. Its screen fetches the content and signs in, and leaves it to the application's state
/// what comes next.
class PTDPreloadingScreenInstaller final : public CV::Framework::SplashScreen::Preloading::PreloadingScreenInstaller {
 private:
  void InstallFactories(Container& container) override;
  void BindBootstrap(Container& container) override;
};

}  // namespace Plumtide::Scenes::Preloading
