/*
 * Binds the services of the lobby and those of the round and its results into a scene's container.
 * The two functions are independent, so a scene can take either set.
 */
#include "game/GameInstaller.h"

#include "game/lobby/LobbyService.h"
#include "game/results/ResultService.h"
#include "game/round/BingoWinners.h"
#include "game/round/GameService.h"
#include "platform/container/Container.h"
#include "social/party/FriendInviteManager.h"

using Plumtide::Services::Game::Domain::GamesPlayedData;

namespace Plumtide::Services::Game {

using CV::Framework::UserConfig::ObjectBased::Config::ObjectUserConfig;

void InstallLobbyService(Container& container) {
  container.Bind<Friends::FriendInvite::FriendInviteManager>().NonLazy();
  container.Bind<Lobby::LobbyService>().NonLazy();
  // Each data type makes a config type of its own, so this binding does not serve for
  // `GamesPlayedData`, which has its own below.
  container.Bind<ObjectUserConfig<Scenes::Lobby::Domain::SelectedCardsData>>().NonLazy();
}

void InstallGameServices(Container& container) {
  container.Bind<GameServiceModel>().NonLazy();
  // The one binding here that is not marked `NonLazy`.
  container.Bind<BingoWinners>();
  container.Bind<GameService>().NonLazy();
  container.Bind<Plumtide::Game::Results::ResultService>().NonLazy();
  container.Bind<ObjectUserConfig<GamesPlayedData>>().NonLazy();
}

}  // namespace Plumtide::Services::Game
