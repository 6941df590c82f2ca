#pragma once

#include "platform/scene/Scene.h"

namespace Plumtide::Scenes::Results::Installer {

/// Sets up the scene that follows each round.
class ResultsInstaller final : public SceneInstaller {
 public:
  void InstallBindings(Container& container) override;
};

}  // namespace Plumtide::Scenes::Results::Installer

namespace Plumtide::Scenes::Results {

void RegisterResultsViews();

}  // namespace Plumtide::Scenes::Results
