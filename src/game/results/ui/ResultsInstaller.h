#pragma once

#include "platform/container/Lifecycle.h"
#include "platform/scene/Scene.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::Core::WindowSystem {
class IWindowRegistration;
}

namespace Plumtide::Scenes::Results {

class IResultsUIFactory;
class ResultsScreenView;

/// Tells the window manager how to make the results screen.
class ResultsUIMapper final : public Object, public IInitializable {
 public:
  void Initialize() override;

  /// The last that was made, for the tutorial.
  Ref<Scenes::Results::ResultsScreenView> ResultsScreenView;

 private:
  Task<Ref<Scenes::Results::ResultsScreenView>> CreateResultsScreen(Ref<Node> parent);

  Inject<IResultsUIFactory> _resultsUIFactory;
  Inject<CV::Framework::Core::WindowSystem::IWindowRegistration> _windowRegistration;
};

/// Sets up the scene that follows each round.
class ResultsInstaller final : public SceneInstaller {
 public:
  void InstallBindings(Container& container) override;
};

void RegisterResultsViews();

}  // namespace Plumtide::Scenes::Results
