#pragma once

#include "platform/scene/Scene.h"

namespace Plumtide::Scenes::Results {

class ResultsScreenView;

/// Sets up the scene that follows each round.
class ResultsInstaller final : public SceneInstaller {
 public:
  void InstallBindings(Container& container) override;
};

void RegisterResultsViews();

}  // namespace Plumtide::Scenes::Results
