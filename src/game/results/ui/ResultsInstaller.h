#pragma once

#include "platform/container/Lifecycle.h"
#include "platform/scene/Scene.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::Core::WindowSystem {
class IWindowRegistration;
}

namespace Plumtide::Scenes::Results {
class ResultsScreenView;
}  // namespace Plumtide::Scenes::Results
namespace Plumtide::Scenes::Results::Factory {
class IResultsUIFactory;
}  // namespace Plumtide::Scenes::Results::Factory

namespace Plumtide::Scenes::Results::Mapper {

/// Tells the window manager how to make the results screen.
class ResultsUIMapper final : public Object, public IInitializable {
 public:
  void Initialize() override;

  /// The last that was made, for the tutorial.
  Ref<Scenes::Results::ResultsScreenView> ResultsScreenView;

 private:
  Task<Ref<Scenes::Results::ResultsScreenView>> CreateResultsScreen(Ref<Node> parent);

  Inject<Factory::IResultsUIFactory> _resultsUIFactory;
  Inject<CV::Framework::Core::WindowSystem::IWindowRegistration> _windowRegistration;
};

}  // namespace Plumtide::Scenes::Results::Mapper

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
