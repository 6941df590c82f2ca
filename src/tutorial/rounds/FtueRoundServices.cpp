/*
 * Chooses the config behind each scene's scripted round; the lobby shares the second round's and
 * also gets its own service, created without waiting for a request.
 */
#include "tutorial/rounds/FtueRoundServices.h"

#include "tutorial/rounds/FtueLobbyService.h"

namespace Plumtide::Services::FTUE {

void BindFirstGameServices(Container& scene) { BindRoundServices<FtueFirstGameConfig>(scene); }

void BindCardSelectionServices(Container& lobby) {
  BindRoundServices<FtueSecondGameConfig>(lobby);
  lobby.Bind<FtueLobbyService>().NonLazy();
}

void BindSecondGameServices(Container& scene) { BindRoundServices<FtueSecondGameConfig>(scene); }

}  // namespace Plumtide::Services::FTUE
