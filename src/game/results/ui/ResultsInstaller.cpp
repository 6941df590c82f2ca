#include "game/results/ui/ResultsInstaller.h"

#include "engine/core/Bootstrap.h"
#include "engine/scenes/SceneComposition.h"
#include "framework/core/CurrentContainer.h"
#include "framework/core/windows/IWindowManager.h"
#include "framework/core/windows/WindowSystemInstaller.h"
#include "framework/rewardwindow/RewardOverviewWindowFactory.h"
#include "game/rateus/PtdRateUsInstaller.h"
#include "game/results/ui/ResultsScreen.h"
#include "game/results/ui/ResultsUIFactory.h"
#include "game/results/ui/ResultsUIMapper.h"
#include "platform/scene/ViewTypes.h"
#include "ui/bag/InventoryPopUpController.h"
#include "ui/dialogs/DialogInstaller.h"

using CV::Framework::Inventory::UI::RewardOverview::RewardOverviewWindowFactory;
using Plumtide::Scenes::Generic::UI::Inventory::InstallInventoryPopUp;
using Plumtide::Scenes::Results::Factory::ResultsUIFactory;
using Plumtide::Scenes::Results::Installer::ResultsInstaller;
using Plumtide::Scenes::Results::Mapper::ResultsUIMapper;
using Plumtide::Scenes::Results::UI::ResultsScreen::ResultSections::CardOverview::Cards::CardResultView;
using Plumtide::Scenes::Results::UI::ResultsScreen::ResultSections::CatalogOverview::Components::ResultsCatalogCard;
using Plumtide::Scenes::Results::UI::ResultsScreen::ResultSections::CatalogOverview::Components::ResultsSectionCard;
using Plumtide::Scenes::Results::UI::ResultsScreen::ResultSections::RewardsOverview::Slots::ResultsRewardSlot;

namespace Plumtide::Scenes::Results::Installer {
namespace {

class ResultsBootstrap final : public Engine::Bootstrap {
 public:
  void Initialize() override {
    Bootstrap::Initialize();
    _resultsScreenPresenter = _windowManager->ForceOpen<ResultsScreenPresenter>(nullptr, true);
  }

  void Dispose() override {
    if (const auto screen = _resultsScreenPresenter.lock()) screen->Close();
  }

 private:
  Inject<IWindowManager> _windowManager;
  std::weak_ptr<ResultsScreenPresenter> _resultsScreenPresenter;
};

}  // namespace

void ResultsInstaller::InstallBindings(Container& container) {
  CurrentContainer::DiContainer = &container;
  WindowSystemInstaller::InstallBindings(container);
  // The townsfolk, the friends, the toasts, the shop's reward overview, the promotions and the missions.
  Engine::SceneComposition::Compose<ResultsInstaller>(container);
  DialogInstaller::InstallBindings(container);
  InstallInventoryPopUp(container);
  container.Bind<RewardOverviewWindowFactory>();
  container.Bind<ResultsUIFactory>().NonLazy();
  container.Bind<ResultsUIMapper>().NonLazy();
  container.Bind<ResultsBootstrap>().ExecutionOrder(1000);
  Generic::RateUsPopUp::PtdRateUsInstaller::InstallBindings(container);
}

}  // namespace Plumtide::Scenes::Results::Installer

namespace Plumtide::Scenes::Results {

void RegisterResultsViews() {
  ViewTypes::Register<ResultsInstaller, ResultsScreenView, ResultsPrizeOverviewView, ResultsCardOverviewView,
                      CardResultView, ResultsRewardsOverviewView, ResultsRewardSlot, ResultsCatalogOverviewView,
                      ResultsCatalogCard, ResultsSectionCard>();
}

}  // namespace Plumtide::Scenes::Results
