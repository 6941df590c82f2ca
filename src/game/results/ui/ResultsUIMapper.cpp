#include "game/results/ui/ResultsUIMapper.h"

#include "framework/core/windows/IWindowRegistration.h"
#include "game/results/ui/ResultsScreen.h"
#include "game/results/ui/ResultsUIFactory.h"

namespace Plumtide::Scenes::Results::Mapper {

void ResultsUIMapper::Initialize() {
  _windowRegistration->Register<ResultsScreenPresenter>(this, &ResultsUIMapper::CreateResultsScreen);
}

Task<Ref<ResultsScreenView>> ResultsUIMapper::CreateResultsScreen(Ref<Node> parent) {
  _resultsScreenView = co_await _resultsUIFactory->CreateResultsScreenPresenter(parent);
  co_return _resultsScreenView;
}

}  // namespace Plumtide::Scenes::Results::Mapper
