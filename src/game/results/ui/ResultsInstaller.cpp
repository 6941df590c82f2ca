#include "game/results/ui/ResultsInstaller.h"

#include "app/toasts/PTDToastInstaller.h"
#include "clubhouse/npc/NpcInstaller.h"
#include "engine/core/Bootstrap.h"
#include "framework/core/CurrentContainer.h"
#include "framework/core/features/FeaturesConfig.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "framework/core/windows/WindowSystemInstaller.h"
#include "framework/inventory/RewardOverviewWindowFactory.h"
#include "game/rateus/PtdRateUsInstaller.h"
#include "game/results/ui/ResultsScreen.h"
#include "game/results/ui/ResultsUIFactory.h"
#include "missions/ui/MissionsInstaller.h"
#include "platform/scene/ViewTypes.h"
#include "shop/promotions/PromotionWindows.h"
#include "shop/ui/ShopFactory.h"
#include "shop/ui/ShopMapper.h"
#include "social/friends/FriendLevelUp.h"
#include "ui/dialogs/DialogInstaller.h"
#include "ui/inventory/InventoryPopUpController.h"

using CV::Framework::Inventory::UI::RewardOverview::RewardOverviewWindowFactory;
using Plumtide::Scenes::Clubhouse::Factory::ShopFactory;
using Plumtide::Scenes::Clubhouse::Mapper::ShopMapper;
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

}  // namespace Plumtide::Scenes::Results::Installer

namespace Plumtide::Scenes::Results::Mapper {

void ResultsUIMapper::Initialize() {
  _windowRegistration->Register<ResultsScreenPresenter>(this, &ResultsUIMapper::CreateResultsScreen);
}

Task<Ref<ResultsScreenView>> ResultsUIMapper::CreateResultsScreen(Ref<Node> parent) {
  ResultsScreenView = co_await _resultsUIFactory->CreateResultsScreenPresenter(parent);
  co_return ResultsScreenView;
}

}  // namespace Plumtide::Scenes::Results::Mapper

namespace Plumtide::Scenes::Results::Installer {

void ResultsInstaller::InstallBindings(Container& container) {
  CurrentContainer::DiContainer = &container;
  WindowSystemInstaller::InstallBindings(container);
  Services::NPC::NpcInstaller::InstallBindings(container);
  Services::Friends::FriendInstaller::InstallBindings(container);
  Generic::Installers::PTDToastInstaller::InstallBindings(container);
  DialogInstaller::InstallBindings(container);
  InstallInventoryPopUp(container);
  // The reward overview of purchases; the shop window is not opened here.
  container.Bind<ShopFactory>().NonLazy();
  container.Bind<ShopMapper>().NonLazy();
  Clubhouse::UI::PersonalPromotions::PersonalPromotionsInstaller::InstallBindings(container);
  container.Bind<RewardOverviewWindowFactory>();
  container.Bind<ResultsUIFactory>().NonLazy();
  container.Bind<ResultsUIMapper>().NonLazy();
  container.Bind<ResultsBootstrap>().ExecutionOrder(1000);
  Generic::RateUsPopUp::PtdRateUsInstaller::InstallBindings(container);
  if (CV::Framework::FeaturesConfig::MissionsEnabled()) Generic::Missions::BindMissions(container);
}

}  // namespace Plumtide::Scenes::Results::Installer

namespace Plumtide::Scenes::Results {

void RegisterResultsViews() {
  ViewTypes::Register<ResultsInstaller, ResultsScreenView, ResultsPrizeOverviewView, ResultsCardOverviewView,
                      CardResultView, ResultsRewardsOverviewView, ResultsRewardSlot, ResultsCatalogOverviewView,
                      ResultsCatalogCard, ResultsSectionCard>();
}

}  // namespace Plumtide::Scenes::Results
