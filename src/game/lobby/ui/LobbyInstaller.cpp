/*
 * Binds what the lobby scene needs and opens the lobby screen once the lobby service is ready. The
 * container is filled first; then the bootstrap's Initialize opens the screen at once or waits for
 * the service. The screen receives pointers to the services' live properties, so it follows
 * changes without being opened again.
 */
#include "game/lobby/ui/LobbyInstaller.h"

#include "engine/scenes/SceneComposition.h"
#include "framework/assets/ComponentFactory.h"
#include "framework/core/CurrentContainer.h"
#include "framework/core/url/UrlHelper.h"
#include "framework/core/windows/IWindowManager.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "framework/core/windows/WindowSystemInstaller.h"
#include "framework/rewardwindow/RewardOverviewWindowFactory.h"
#include "game/lobby/ILobbyService.h"
#include "game/lobby/ui/CardSelection.h"
#include "game/lobby/ui/CardSelectionViews.h"
#include "game/lobby/ui/FriendsPanel.h"
#include "game/lobby/ui/GameModePreview.h"
#include "game/lobby/ui/LobbyScreen.h"
#include "game/lobby/ui/LobbyUIFactory.h"
#include "game/lobby/ui/LobbyUIMapper.h"
#include "game/lobby/ui/PartyPopUps.h"
#include "game/lobby/ui/PowerUpPanel.h"
#include "game/rateus/PtdRateUsInstaller.h"
#include "game/settingsmenu/GameSettingsMenu.h"
#include "platform/scene/ViewTypes.h"
#include "platform/tasks/Waits.h"
#include "social/party/IFriendInviteManager.h"
#include "ui/bag/InventoryPopUpController.h"
#include "ui/dialogs/DialogInstaller.h"
#include "ui/factories/IGenericUiFactory.h"

using CV::Framework::Inventory::UI::RewardOverview::RewardOverviewWindowFactory;
using Plumtide::Scenes::Generic::UI::Inventory::InstallInventoryPopUp;

namespace Plumtide::Scenes::Lobby {

void LobbyInstaller::InstallBindings(Container& container) {
  // Set before the other installers run, so that code which reaches for the current container
  // finds this one.
  CurrentContainer::DiContainer = &container;
  WindowSystemInstaller::InstallBindings(container);
  // The party, the profile, the shop and the rest that the lobby holds of the other features.
  Engine::SceneComposition::Compose<LobbyInstaller>(container);
  Generic::RateUsPopUp::PtdRateUsInstaller::InstallBindings(container);
  DialogInstaller::InstallBindings(container);

  container.Bind<RewardOverviewWindowFactory>();
  // NonLazy has the object made even if nothing asks for it, while the binding above waits for its
  // first use.
  container.Bind<CV::Framework::AssetsManager::ComponentFactory>().NonLazy();
  InstallInventoryPopUp(container);

  container.Bind<LobbyUIFactory>().NonLazy();
  container.Bind<LobbyUIMapper>().NonLazy();
  // The high number puts the bootstrap behind objects with a lower execution order, so they are
  // initialized before the screen opens.
  container.Bind<LobbyBootstrap>().NonLazy().ExecutionOrder(1000);
}

void LobbyBootstrap::Initialize() {
  Bootstrap::Initialize();
  if (_lobbyService->IsInitialized()) {
    OpenLobbyScreen();
  } else {
    // The task is not awaited, so Initialize returns while the wait goes on.
    OpenWhenEntered();
  }
}

Task<> LobbyBootstrap::OpenWhenEntered() {
  co_await WaitUntil([this] { return _lobbyService->IsInitialized(); });
  OpenLobbyScreen();
}

void LobbyBootstrap::OpenLobbyScreen() {
  auto parameters = std::make_shared<LobbyScreenModel::Parameters>();
  // Addresses, not copies: the services have to outlive the screen that reads them.
  parameters->Inviter = &_friendInviteManager->InviterUser();
  parameters->InvitedFriends = &_friendInviteManager->InvitedFriends();
  parameters->MaxInvitedFriends = &_friendInviteManager->MaxInvitedFriends();
  parameters->CurrentGameMode = &_lobbyService->CurrentGameMode();
  _lobbyScreenPresenter = _windowManager->ForceOpen<LobbyScreenPresenter>(parameters, false);
  // Can be bound only now, because the presenter does not exist earlier. Whoever resolves it has
  // to do so after the screen has opened.
  _container->BindInstance(_lobbyScreenPresenter);
}

void LobbyBootstrap::Dispose() {
  // There is no presenter if the scene ends while the service is still being waited for.
  if (_lobbyScreenPresenter) _lobbyScreenPresenter->Close();
}

// Makes the lobby's view classes known to ViewTypes. A new view class for this scene belongs in
// one of these lists.
void RegisterLobbyViews() {
  ViewTypes::Register<LobbyInstaller, LobbyScreenView, CardSelectionPanelView, CardPackComponent, CardComponent>();
  ViewTypes::Register<CardBundleComponent, CardSelectionPrizeComponent, LobbyPrizeComponent, CardRangView>();
  ViewTypes::Register<GameModePreviewView, GameModePanel, GameModeSelectionPanel>();
  ViewTypes::Register<PowerUpPanelView, PowerUpComponent, PowerUpAnimationComponent>();
  ViewTypes::Register<FriendsPanelView, InvitedFriendsListView, FriendButton, FriendListItem, FriendsListView>();
  ViewTypes::Register<InviteFriendListPopupView, RemoveFriendPopupView>();
}

}  // namespace Plumtide::Scenes::Lobby
