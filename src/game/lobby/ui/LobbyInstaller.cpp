#include "game/lobby/ui/LobbyInstaller.h"

#include "accounts/AccountsInstaller.h"
#include "app/toasts/PTDToastInstaller.h"
#include "clubhouse/npc/NpcInstaller.h"
#include "framework/assets/ComponentFactory.h"
#include "framework/core/CurrentContainer.h"
#include "framework/core/features/FeaturesConfig.h"
#include "framework/core/url/UrlHelper.h"
#include "framework/core/windows/IWindowManager.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "framework/core/windows/WindowSystemInstaller.h"
#include "framework/inventory/RewardOverviewWindowFactory.h"
#include "game/lobby/ILobbyService.h"
#include "game/lobby/ui/CardSelection.h"
#include "game/lobby/ui/CardSelectionViews.h"
#include "game/lobby/ui/FriendsPanel.h"
#include "game/lobby/ui/GameModePreview.h"
#include "game/lobby/ui/LobbyScreen.h"
#include "game/lobby/ui/LobbyUIFactory.h"
#include "game/lobby/ui/PartyPopUps.h"
#include "game/lobby/ui/PowerUpPanel.h"
#include "game/rateus/PtdRateUsInstaller.h"
#include "game/settings/GameSettingsMenu.h"
#include "missions/ui/MissionsInstaller.h"
#include "platform/scene/ViewTypes.h"
#include "platform/tasks/Waits.h"
#include "profile/levelup/PTDLevelUpInstaller.h"
#include "profile/screen/ProfileScreen.h"
#include "profile/settingswindow/SettingsManager.h"
#include "shop/promotions/PromotionWindows.h"
#include "shop/ui/ShopFactory.h"
#include "shop/ui/ShopMapper.h"
#include "shop/ui/ShopWindowKit.h"
#include "shop/ui/ShopWindowOpener.h"
#include "social/friends/FriendAvatarComponentView.h"
#include "social/friends/FriendLevelUp.h"
#include "social/friends/ui/PTDFriendListWindow.h"
#include "social/party/FriendInviteManager.h"
#include "ui/dialogs/DialogInstaller.h"
#include "ui/factories/IGenericUiFactory.h"
#include "ui/inventory/InventoryPopUpController.h"

using CV::Framework::Inventory::UI::RewardOverview::RewardOverviewWindowFactory;
using CV::Framework::Shop::UI::Installers::ShopUiInstaller;
using Plumtide::Scenes::Clubhouse::Factory::ShopFactory;
using Plumtide::Scenes::Clubhouse::Mapper::ShopMapper;
using Plumtide::Scenes::Clubhouse::UI::Shop::ShopWindowOpener;
using Plumtide::Scenes::Generic::UI::Inventory::InstallInventoryPopUp;

namespace Plumtide::Scenes::Lobby {

void LobbyInstaller::InstallBindings(Container& container) {
  CurrentContainer::DiContainer = &container;
  WindowSystemInstaller::InstallBindings(container);
  Profile::Screen::PTDProfileScreenInstaller::InstallBindings(container);
  Generic::Settings::Installers::PTDSettingsInstaller::InstallBindings(container);
  // The own profile's account settings start these flows here too.
  Accounts::InstallAccountFlows(container);
  Generic::LevelUp::PTDLevelUpInstaller::InstallBindings(container);
  Generic::RateUsPopUp::PtdRateUsInstaller::InstallBindings(container);
  Generic::Installers::PTDToastInstaller::InstallBindings(container);
  Services::NPC::NpcInstaller::InstallBindings(container);
  Services::Friends::FriendInstaller::InstallBindings(container);
  Services::Friends::InstallKitFriendListWindows(container);
  DialogInstaller::InstallBindings(container);
  Clubhouse::UI::PersonalPromotions::PersonalPromotionsInstaller::InstallBindings(container);

  container.Bind<RewardOverviewWindowFactory>();
  container.Bind<CV::Framework::AssetsManager::ComponentFactory>().NonLazy();
  // The scene's own party, for its panels; the project keeps the other.
  container.Bind<Services::Friends::FriendInvite::FriendInviteManager>().NonLazy();
  InstallInventoryPopUp(container);

  container.Bind<LobbyUIFactory>().NonLazy();
  container.Bind<LobbyUIMapper>().NonLazy();
  container.Bind<LobbyBootstrap>().NonLazy().ExecutionOrder(1000);

  if (CV::Framework::FeaturesConfig::MissionsEnabled()) Generic::Missions::BindMissions(container);
  container.Bind<ShopFactory>().NonLazy();
  container.Bind<ShopMapper>().NonLazy();
  ShopUiInstaller::InstallBindings(container);
  container.Bind<ShopWindowOpener>();
}

void LobbyUIMapper::Initialize() {
  _windowRegistration->Register<LobbyScreenPresenter>(this, &LobbyUIMapper::CreateLobbyScreen);
  _windowRegistration->Register<InviteFriendListPopupPresenter>(_lobbyUIFactory.Get(),
                                                                &ILobbyUIFactory::CreateInviteFriendListPopupPresenter);
  _windowRegistration->Register<RemoveFriendPopupPresenter>(_lobbyUIFactory.Get(),
                                                            &ILobbyUIFactory::CreateRemoveFriendPresenter);
  _windowRegistration->Register<Game::GameSettingsMenuPresenter>(_lobbyUIFactory.Get(),
                                                                 &ILobbyUIFactory::CreateLobbySettingsMenu);
}

Task<Ref<LobbyScreenView>> LobbyUIMapper::CreateLobbyScreen(Ref<Node> parent) {
  LobbyScreenView = co_await _lobbyUIFactory->CreateLobbyScreenPresenter(parent);
  co_return LobbyScreenView;
}

void LobbyBootstrap::Initialize() {
  Bootstrap::Initialize();
  if (_lobbyService->IsInitialized()) {
    OpenLobbyScreen();
  } else {
    OpenWhenEntered();
  }
}

Task<> LobbyBootstrap::OpenWhenEntered() {
  co_await WaitUntil([this] { return _lobbyService->IsInitialized(); });
  OpenLobbyScreen();
}

void LobbyBootstrap::OpenLobbyScreen() {
  auto parameters = std::make_shared<LobbyScreenModel::Parameters>();
  parameters->Inviter = &_friendInviteManager->InviterUser();
  parameters->InvitedFriends = &_friendInviteManager->InvitedFriends();
  parameters->MaxInvitedFriends = &_friendInviteManager->MaxInvitedFriends();
  parameters->CurrentGameMode = &_lobbyService->CurrentGameMode();
  _lobbyScreenPresenter = _windowManager->ForceOpen<LobbyScreenPresenter>(parameters, false);
  _container->BindInstance(_lobbyScreenPresenter);
}

void LobbyBootstrap::Dispose() {
  if (_lobbyScreenPresenter) _lobbyScreenPresenter->Close();
}

void RegisterLobbyViews() {
  ViewTypes::Register<LobbyInstaller, LobbyScreenView, CardSelectionPanelView, CardPackComponent, CardComponent>();
  ViewTypes::Register<CardBundleComponent, CardSelectionPrizeComponent, LobbyPrizeComponent, CardRangView>();
  ViewTypes::Register<GameModePreviewView, GameModePanel, GameModeSelectionPanel>();
  ViewTypes::Register<PowerUpPanelView, PowerUpComponent, PowerUpAnimationComponent>();
  ViewTypes::Register<FriendsPanelView, InvitedFriendsListView, FriendButton, FriendListItem, FriendsListView>();
  ViewTypes::Register<InviteFriendListPopupView, RemoveFriendPopupView>();
}

}  // namespace Plumtide::Scenes::Lobby
