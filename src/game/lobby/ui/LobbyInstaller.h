#pragma once

#include <memory>

#include "engine/core/Bootstrap.h"
#include "platform/scene/Scene.h"

namespace CV::Framework::Core::WindowSystem {
class IWindowManager;
}
namespace Plumtide::Services::Friends::FriendInvite {
class IFriendInviteManager;
}
namespace Plumtide::Services::Lobby {
class ILobbyService;
}

namespace Plumtide::Scenes::Lobby {

class LobbyScreenPresenter;

/// Sets up the scene in which the player chooses the cards and power-ups of the next round.
class LobbyInstaller final : public SceneInstaller {
 public:
  void InstallBindings(Container& container) override;
};

/// Opens the lobby screen as soon as the lobby service has entered the lobby.
class LobbyBootstrap final : public Engine::Bootstrap {
 public:
  void Initialize() override;
  void Dispose() override;

 private:
  Task<> OpenWhenEntered();
  void OpenLobbyScreen();

  Inject<Container> _container;
  Inject<Services::Friends::FriendInvite::IFriendInviteManager> _friendInviteManager;
  Inject<Services::Lobby::ILobbyService> _lobbyService;
  Inject<CV::Framework::Core::WindowSystem::IWindowManager> _windowManager;
  std::shared_ptr<LobbyScreenPresenter> _lobbyScreenPresenter;
};

void RegisterLobbyViews();

}  // namespace Plumtide::Scenes::Lobby
