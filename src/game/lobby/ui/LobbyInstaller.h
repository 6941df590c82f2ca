#pragma once

#include <memory>

#include "engine/core/Bootstrap.h"
#include "platform/scene/Scene.h"

namespace CV::Framework::Core::WindowSystem {
class IWindowManager;
class IWindowRegistration;
}  // namespace CV::Framework::Core::WindowSystem
namespace CV::Framework::UI {
class DialogViewFactory;
}
namespace Plumtide::Services::Friends::FriendInvite {
class IFriendInviteManager;
}
namespace Plumtide::Services::Lobby {
class ILobbyService;
}
namespace Plumtide::Scenes::Generic::Factories {
class IGenericUiFactory;
}

namespace Plumtide::Scenes::Lobby {

class ILobbyUIFactory;
class LobbyScreenPresenter;
class LobbyScreenView;

/// Sets up the scene in which the player chooses the cards and power-ups of the next round.
class LobbyInstaller final : public SceneInstaller {
 public:
  void InstallBindings(Container& container) override;
};

/// Tells the window system how each of the lobby's windows gets its view.
class LobbyUIMapper final : public Object, public IInitializable {
 public:
  void Initialize() override;

  Ref<Lobby::LobbyScreenView> LobbyScreenView;

 private:
  Task<Ref<Lobby::LobbyScreenView>> CreateLobbyScreen(Ref<Node> parent);

  Inject<Generic::Factories::IGenericUiFactory> _genericUiFactory;
  Inject<ILobbyUIFactory> _lobbyUIFactory;
  Inject<CV::Framework::Core::WindowSystem::IWindowRegistration> _windowRegistration;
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
