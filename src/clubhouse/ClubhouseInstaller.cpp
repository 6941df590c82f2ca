/*
 * Fills the clubhouse scene's container and registers the scene's view types. InstallBindings
 * binds windows, features, factories and the world; when the container starts, ClubhouseBootstrap
 * opens the HUD through the bound strategy, and at the end it disposes of the world before closing
 * the HUD. The bootstrap knows the strategy only by its interface, so whose HUD appears is settled
 * by the binding. The views wired in the scene are handed on to the presenters, and
 * RegisterClubhouseViews works apart from any container.
 */
#include "clubhouse/ClubhouseInstaller.h"

#include "clubhouse/ClubhouseStrategy.h"
#include "clubhouse/ClubhouseUIMapper.h"
#include "clubhouse/buildmode/ItemSwapMenuManager.h"
#include "clubhouse/catalog/CatalogFactory.h"
#include "clubhouse/catalog/ui/CatalogPopUpView.h"
#include "clubhouse/characters/CharacterAnimations.h"
#include "clubhouse/delivery/DeliveryView.h"
#include "clubhouse/factory/ClubhouseFactory.h"
#include "clubhouse/hud/HudInstaller.h"
#include "clubhouse/map/CameraBounds.h"
#include "clubhouse/map/CameraController.h"
#include "clubhouse/npc/NpcInstaller.h"
#include "clubhouse/progress/ItemProgressToast.h"
#include "clubhouse/progress/SectionToast.h"
#include "clubhouse/scenery/Scenery.h"
#include "clubhouse/townmap/TownMapInstaller.h"
#include "clubhouse/world/ClubItemView.h"
#include "clubhouse/world/CustomizableSection.h"
#include "clubhouse/world/ItemSpot.h"
#include "clubhouse/world/WorldPresenter.h"
#include "engine/core/Bootstrap.h"
#include "engine/scenes/SceneComposition.h"
#include "framework/core/CurrentContainer.h"
#include "framework/core/logging/CVLog.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/windows/WindowSystemInstaller.h"
#include "framework/rewardwindow/RewardOverviewWindowFactory.h"
#include "platform/scene/ViewTypes.h"
#include "services/analytics/AppLoadingSignals.h"
#include "services/analytics/IAnalyticsSignalSender.h"
#include "services/support/ISupportService.h"
#include "services/support/config/PTDEmailSettings.h"
#include "ui/bag/ClubItemInfo.h"
#include "ui/bag/InventoryPopUpController.h"
#include "ui/dialogs/DialogInstaller.h"
#include "ui/effects/StencilIndexManager.h"
#include "ui/rewardoverview/PtdRewardOverviewWindow.h"

using CV::Framework::Core::WindowSystem::Windows::IWindowController;
using CV::Framework::Inventory::UI::RewardOverview::RewardOverviewWindowFactory;
using Plumtide::Scenes::Clubhouse::Factory::ClubhouseFactory;
using Plumtide::Scenes::Clubhouse::Installer::ClubhouseInstaller;
using Plumtide::Scenes::Clubhouse::Installer::Strategies::IClubhouseStrategy;
using Plumtide::Scenes::Clubhouse::Installer::Strategies::OwnClubhouseStrategy;
using Plumtide::Scenes::Clubhouse::Mapper::ClubhouseUIMapper;
using Plumtide::Scenes::Clubhouse::UI::Components::Map::InputTapSystem;
using Plumtide::Scenes::Clubhouse::UI::Scenery::CarRandomizer;
using Plumtide::Scenes::Clubhouse::UI::Scenery::RandomAnimation;
using Plumtide::Scenes::Clubhouse::UI::Scenery::RandomAnimationVehicles;
using Plumtide::Scenes::Generic::UI::Inventory::InstallInventoryPopUp;
using Plumtide::Scenes::Generic::UI::RewardOverview::PtdRewardOverviewWindowItem;
using Plumtide::Scenes::Generic::UI::RewardOverview::PtdRewardOverviewWindowView;

namespace Plumtide::Scenes::Clubhouse {
namespace Installer {
namespace {

// These two numbers, not the places of the Bind lines, set the order between the bootstrap and the
// world; no other binding made directly in InstallBindings carries one.
constexpr int BootstrapOrder = 1000;
constexpr int WorldOrder = 2000;

/// Opens the HUD, and at the end closes it after the world has gone.
class ClubhouseBootstrap final : public Engine::Bootstrap {
 public:
  void Initialize() override {
    CVLog::Log(PTDLogType::Clubhouse, "ClubhouseBootstrap");
    _hudController = _clubhouseStrategy->OpenHud();
    _analyticsManager->Send<Services::Analytics::Signals::AppLoading::AppLoadingClubhouseScreenSignal>();
    Bootstrap::Initialize();
    // The same settings object fills both roles, so the subject and the parameters come from one
    // configuration.
    _supportService->RegisterEmailSubjectStrategy(_emailSettings.Shared());
    _supportService->RegisterParamsSubjectStrategy(_emailSettings.Shared());
  }

  void Dispose() override {
    // The world goes while the HUD's window is still open, so nothing it does on its way out finds
    // the HUD already closed.
    _worldPresenter->Dispose();
    // Empty if the strategy had no HUD to give, or if Initialize never ran.
    if (_hudController) _hudController->Close();
  }

 private:
  Inject<IClubhouseStrategy> _clubhouseStrategy;
  Inject<WorldPresenter> _worldPresenter;
  Inject<IAnalyticsSignalSender> _analyticsManager;
  Inject<CV::Framework::Support::ISupportService> _supportService;
  Inject<Services::Support::PTDEmailSettings> _emailSettings;
  std::shared_ptr<IWindowController> _hudController;
};

}  // namespace

void ClubhouseInstaller::InstallBindings(Container& container) {
  CVLog::Log(PTDLogType::Clubhouse, "InstallBindings");
  // Set before the other installers run, so that code they call can already reach this container.
  // It is a plain pointer and owns nothing.
  CurrentContainer::DiContainer = &container;
  WindowSystemInstaller::InstallBindings(container);
  Services::NPC::NpcInstaller::InstallBindings(container);
  // The friends and the inbox, the profile and its settings, the shop and its promotions, the missions and the rest
  // that the clubhouse holds of the other features.
  Engine::SceneComposition::Compose<ClubhouseInstaller>(container);
  DialogInstaller::InstallBindings(container);
  // Must stay above the ClubhouseUIMapper binding: both mappers register the trade pop-up, the
  // later one wins, and the clubhouse's is the one that keeps the view.
  UI::Town::InstallTownMapUi(container);
  container.Bind<Factory::Catalog::CatalogFactory>();
  container.Bind<ClubhouseFactory>().NonLazy();
  container.Bind<ItemSwapMenuManager>().NonLazy();
  container.Bind<RewardOverviewWindowFactory>();
  InstallInventoryPopUp(container);
  // Its Initialize registers the creators of the clubhouse's windows, the HUD's among them.
  container.Bind<ClubhouseUIMapper>().NonLazy();
  InstallClubhouseHud(container);
  container.Bind<Generic::UI::Effects::StencilIndexManager>().NonLazy();
  container.Bind<CharacterAnimationManager>().NonLazy();
  // Decides which HUD the bootstrap opens, as this is the IClubhouseStrategy it is given.
  container.Bind<OwnClubhouseStrategy>().NonLazy();
  container.BindInstance(Share(_inputSystem.Get()));
  // The view comes from the scene, while the model is new each time the scene is installed, so no
  // world state carries over through it.
  container.Bind<WorldPresenter>(Ref<WorldView>(_worldView), std::make_shared<WorldModel>())
      .NonLazy()
      .ExecutionOrder(WorldOrder);
  UI::Town::BindTownMap(container, Ref<UI::Town::TownMapView>(_townMapView));
  // The class is local to this file, so nothing elsewhere can ask for it by name and NonLazy is
  // what brings it into being. The two interfaces are what the container needs to start and end
  // it.
  container.Bind<ClubhouseBootstrap>().Only<IInitializable, IDisposable>().NonLazy().ExecutionOrder(BootstrapOrder);
}

}  // namespace Installer

// Registers types, not instances, so it needs no container. The installer is in the list too,
// since it has wired fields of its own; the HUD's types are left to RegisterHudViews.
void RegisterClubhouseViews() {
  ViewTypes::Register<ClubhouseInstaller, WorldView, CustomizableSectionView, ItemSpotView, ClubItemView>();
  ViewTypes::Register<AnimationCharacterComponent, CharacterAnimationSpot, ConditionalCharacterAnimationSpot>();
  ViewTypes::Register<ClubItemInfoComponentView, ClubItemAmountInfoComponentView, BackButton,
                      BackButtonWithCallbacks>();
  ViewTypes::Register<CameraController, CameraBounds, InputTapSystem, CarRandomizer, RandomAnimation,
                      RandomAnimationVehicles>();
  ViewTypes::Register<Generic::ItemProgress::ItemProgressToastView, Generic::ItemProgress::SectionToastView>();
  ViewTypes::Register<CatalogPopUpView, CatalogTitleIndicator, CatalogBookView, CatalogPageComponent, CatalogPagePool,
                      CatalogItemComponent, CatalogCarouselItem, CatalogCollectionCover, CatalogTypeFilterItem,
                      CatalogCompletedFilterItem, CatalogFilter>();
  ViewTypes::Register<DeliveryView, DeliveryTruck, DeliveryBox, DeliveryVault>();
  ViewTypes::Register<PtdRewardOverviewWindowItem, PtdRewardOverviewWindowView>();
  RegisterHudViews();
}

}  // namespace Plumtide::Scenes::Clubhouse
