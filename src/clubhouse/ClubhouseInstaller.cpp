#include "clubhouse/ClubhouseInstaller.h"

#include "accounts/AccountsInstaller.h"
#include "app/toasts/PTDToastInstaller.h"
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
#include "framework/core/CurrentContainer.h"
#include "framework/core/features/FeaturesConfig.h"
#include "framework/core/logging/CVLog.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/windows/WindowSystemInstaller.h"
#include "framework/inventory/RewardOverviewWindowFactory.h"
#include "game/rateus/PtdRateUsInstaller.h"
#include "missions/ui/MissionsInstaller.h"
#include "platform/scene/ViewTypes.h"
#include "profile/levelup/PTDLevelUpInstaller.h"
#include "profile/popups/ProfilePopUps.h"
#include "profile/screen/ProfileScreen.h"
#include "profile/settingswindow/SettingsManager.h"
#include "services/analytics/AppLoadingSignals.h"
#include "services/analytics/IAnalyticsSignalSender.h"
#include "services/support/SupportService.h"
#include "shop/promotions/PromotionWindows.h"
#include "shop/ui/ShopFactory.h"
#include "shop/ui/ShopMapper.h"
#include "shop/ui/ShopWindowKit.h"
#include "shop/ui/ShopWindowOpener.h"
#include "social/friends/FriendLevelUp.h"
#include "social/friends/ui/PTDFriendListWindow.h"
#include "social/inbox/ui/PTDInboxWindow.h"
#include "ui/dialogs/DialogInstaller.h"
#include "ui/effects/StencilIndexManager.h"
#include "ui/inventory/ClubItemInfo.h"
#include "ui/inventory/InventoryPopUpController.h"
#include "ui/rewardoverview/PtdRewardOverviewWindow.h"

using CV::Framework::Core::WindowSystem::Windows::IWindowController;
using CV::Framework::Inventory::UI::RewardOverview::RewardOverviewWindowFactory;
using CV::Framework::Shop::UI::Installers::ShopUiInstaller;
using Plumtide::Scenes::Clubhouse::Factory::ClubhouseFactory;
using Plumtide::Scenes::Clubhouse::Factory::ShopFactory;
using Plumtide::Scenes::Clubhouse::Installer::ClubhouseInstaller;
using Plumtide::Scenes::Clubhouse::Installer::Strategies::IClubhouseStrategy;
using Plumtide::Scenes::Clubhouse::Installer::Strategies::OwnClubhouseStrategy;
using Plumtide::Scenes::Clubhouse::Mapper::ClubhouseUIMapper;
using Plumtide::Scenes::Clubhouse::Mapper::ShopMapper;
using Plumtide::Scenes::Clubhouse::UI::Components::Map::InputTapSystem;
using Plumtide::Scenes::Clubhouse::UI::Scenery::CarRandomizer;
using Plumtide::Scenes::Clubhouse::UI::Scenery::RandomAnimation;
using Plumtide::Scenes::Clubhouse::UI::Scenery::RandomAnimationVehicles;
using Plumtide::Scenes::Clubhouse::UI::Shop::ShopWindowOpener;
using Plumtide::Scenes::Generic::UI::Inventory::InstallInventoryPopUp;
using Plumtide::Scenes::Generic::UI::RewardOverview::PtdRewardOverviewWindowItem;
using Plumtide::Scenes::Generic::UI::RewardOverview::PtdRewardOverviewWindowView;

namespace Plumtide::Scenes::Clubhouse {
namespace Installer {
namespace {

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
    _supportService->RegisterEmailSubjectStrategy(_emailSettings.Shared());
    _supportService->RegisterParamsSubjectStrategy(_emailSettings.Shared());
  }

  void Dispose() override {
    _worldPresenter->Dispose();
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
  CurrentContainer::DiContainer = &container;
  WindowSystemInstaller::InstallBindings(container);
  Services::NPC::NpcInstaller::InstallBindings(container);
  Services::Friends::FriendInstaller::InstallBindings(container);
  Profile::Screen::PTDProfileScreenInstaller::InstallBindings(container);
  Generic::Settings::Installers::PTDSettingsInstaller::InstallBindings(container);
  Services::Friends::InstallFriendListWindows(container);
  Accounts::InstallAccountFlows(container);
  Generic::RateUsPopUp::PtdRateUsInstaller::InstallBindings(container);
  DialogInstaller::InstallBindings(container);
  Generic::Installers::PTDToastInstaller::InstallBindings(container);
  if (CV::Framework::FeaturesConfig::MissionsEnabled()) Generic::Missions::BindMissions(container);
  Generic::LevelUp::PTDLevelUpInstaller::InstallBindings(container);
  Social::Inbox::PtdInboxInstaller::InstallBindings(container);
  UI::Town::InstallTownMapUi(container);
  CV::Framework::Profile::InstallClubhouseProfilePopUp(container);
  container.Bind<Factory::Catalog::CatalogFactory>();
  container.Bind<ClubhouseFactory>().NonLazy();
  container.Bind<ItemSwapMenuManager>().NonLazy();
  container.Bind<RewardOverviewWindowFactory>();
  InstallInventoryPopUp(container);
  container.Bind<ClubhouseUIMapper>().NonLazy();
  InstallClubhouseHud(container);
  container.Bind<Generic::UI::Effects::StencilIndexManager>().NonLazy();
  container.Bind<CharacterAnimationManager>().NonLazy();
  container.Bind<ShopFactory>().NonLazy();
  container.Bind<ShopMapper>().NonLazy();
  ShopUiInstaller::InstallBindings(container);
  container.Bind<ShopWindowOpener>();
  UI::PersonalPromotions::PersonalPromotionsInstaller::InstallBindings(container);
  container.Bind<OwnClubhouseStrategy>().NonLazy();
  container.BindInstance(Share(_inputSystem.Get()));
  container.Bind<WorldPresenter>(Ref<WorldView>(_worldView), std::make_shared<WorldModel>())
      .NonLazy()
      .ExecutionOrder(WorldOrder);
  UI::Town::BindTownMap(container, Ref<UI::Town::TownMapView>(_townMapView));
  container.Bind<Services::Support::PTDEmailSettings>();
  container.Bind<ClubhouseBootstrap>().Only<IInitializable, IDisposable>().NonLazy().ExecutionOrder(BootstrapOrder);
}

}  // namespace Installer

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
  Social::Inbox::PtdInboxInstaller::RegisterViews();
}

}  // namespace Plumtide::Scenes::Clubhouse
