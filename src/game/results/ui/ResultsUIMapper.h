#pragma once

#include "game/results/ui/IResultsUIMapper.h"
#include "platform/container/Inject.h"
#include "platform/container/Lifecycle.h"
#include "platform/scene/Node.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::Core::WindowSystem {
class IWindowRegistration;
}
namespace Plumtide::Scenes::Results::Factory {
class IResultsUIFactory;
}

namespace Plumtide::Scenes::Results::Mapper {

/// Tells the window manager how to make the results screen.
class ResultsUIMapper final : public Object, public IResultsUIMapper, public IInitializable {
 public:
  DESCRIBE_BASES(ResultsUIMapper, IResultsUIMapper)

  void Initialize() override;
  Ref<Scenes::Results::ResultsScreenView> ResultsScreenView() const override { return _resultsScreenView; }

 private:
  Task<Ref<Scenes::Results::ResultsScreenView>> CreateResultsScreen(Ref<Node> parent);

  Inject<Factory::IResultsUIFactory> _resultsUIFactory;
  Inject<CV::Framework::Core::WindowSystem::IWindowRegistration> _windowRegistration;
  Ref<Scenes::Results::ResultsScreenView> _resultsScreenView;
};

}  // namespace Plumtide::Scenes::Results::Mapper
