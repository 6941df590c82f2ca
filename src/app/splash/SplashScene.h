#pragma once

// The game's first scene, which is also where every restart begins.

#include "engine/core/GameInfo.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Wired.h"
#include "platform/widgets/Label.h"

namespace Plumtide::Scenes::Splash {

/// Binds what announces that the splash is up.
class SplashScreenInstaller final : public SceneInstaller {
 public:
  void InstallBindings(Container& container) override;
};

/// Shows the game's version and, once it is known, the server's.
class VersionShower final : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override { _enabled.Renew(); }

  Wired<Label> _text{this, "text"};
  Scope _enabled{this};
};

}  // namespace Plumtide::Scenes::Splash
