/*
 * Fills the container with the services that carry a game from the lobby to its results. All
 * bindings but that of BingoWinners are NonLazy, so those services exist from the start, before
 * anyone asks for them.
 */
#include "bootstrap/PlumtideInstaller.h"

#include "app/states/AppStatesService.h"
#include "game/lobby/LobbyService.h"
#include "game/modes/GameModeService.h"
#include "game/results/ResultService.h"
#include "game/round/BingoWinners.h"
#include "game/round/GameService.h"
#include "platform/container/Container.h"
#include "social/party/FriendInviteManager.h"

using Plumtide::Game::Results::ResultService;
using Plumtide::Services::AppStates::AppStateBehaviorFactory;
using Plumtide::Services::AppStates::AppStatesService;
using Plumtide::Services::AppStates::IAppStateService;
using Plumtide::Services::Friends::FriendInvite::FriendInviteManager;
using Plumtide::Services::Game::BingoWinners;
using Plumtide::Services::Game::GameService;
using Plumtide::Services::Game::GameServiceModel;
using Plumtide::Services::GameModes::GameModeService;
using Plumtide::Services::Lobby::LobbyService;

namespace Plumtide::Scenes::Project {

void PlumtideInstaller::InstallBindings(Container& container) {
  container.Bind<FriendInviteManager>().NonLazy();
  container.Bind<LobbyService>().NonLazy();
  // Reachable through these two interfaces only, not as AppStatesService; IInitializable is what
  // lets the container start the state machine.
  container.Bind<AppStatesService>().Only<IAppStateService, IInitializable>().NonLazy();
  container.Bind<AppStateBehaviorFactory>().NonLazy();
  // The model is a binding of its own, so a class can ask for it without asking for GameService.
  container.Bind<GameServiceModel>().NonLazy();
  // The round's winners, with their names and faces, for the round's service.
  container.Bind<BingoWinners>();
  container.Bind<GameService>().NonLazy();
  container.Bind<ResultService>().NonLazy();
  container.Bind<GameModeService>().NonLazy();
}

}  // namespace Plumtide::Scenes::Project
