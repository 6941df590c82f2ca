/*
 * Registers, for the lobby screen and three other windows, the method that creates each one. Those
 * three go straight to the lobby UI factory, while the lobby screen goes through the mapper's own
 * coroutine, so that its view can be kept for LobbyScreenView().
 */
#include "game/lobby/ui/LobbyUIMapper.h"

#include "framework/core/windows/IWindowRegistration.h"
#include "game/lobby/ui/ILobbyUIFactory.h"
#include "game/lobby/ui/LobbyScreen.h"
#include "game/lobby/ui/PartyPopUps.h"
#include "game/settingsmenu/GameSettingsMenu.h"

namespace Plumtide::Scenes::Lobby {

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
  // The view is stored only once the factory has finished, so LobbyScreenView() gives the former
  // value until then.
  _lobbyScreenView = co_await _lobbyUIFactory->CreateLobbyScreenPresenter(parent);
  co_return _lobbyScreenView;
}

}  // namespace Plumtide::Scenes::Lobby
