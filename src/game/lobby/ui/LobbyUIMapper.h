/*
 * Declares an injected mapper whose Initialize registers the window creators and whose getter
 * hands out the lobby screen view created last.
 */
#pragma once

#include "game/lobby/ui/ILobbyUIMapper.h"
#include "platform/container/Inject.h"
#include "platform/container/Lifecycle.h"
#include "platform/scene/Node.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::Core::WindowSystem {
class IWindowRegistration;
}
namespace Plumtide::Scenes::Generic::Factories {
class IGenericUiFactory;
}

namespace Plumtide::Scenes::Lobby {

class ILobbyUIFactory;

/// Tells the window system how each of the lobby's windows gets its view.
class LobbyUIMapper final : public Object, public ILobbyUIMapper, public IInitializable {
 public:
  DESCRIBE_BASES(LobbyUIMapper, ILobbyUIMapper)

  void Initialize() override;
  // Empty until CreateLobbyScreen has completed once, so callers must check it.
  Ref<Lobby::LobbyScreenView> LobbyScreenView() const override { return _lobbyScreenView; }

 private:
  Task<Ref<Lobby::LobbyScreenView>> CreateLobbyScreen(Ref<Node> parent);

  Inject<Generic::Factories::IGenericUiFactory> _genericUiFactory;
  Inject<ILobbyUIFactory> _lobbyUIFactory;
  Inject<CV::Framework::Core::WindowSystem::IWindowRegistration> _windowRegistration;
  // Written only by CreateLobbyScreen; a second creation replaces the reference to the first view.
  Ref<Lobby::LobbyScreenView> _lobbyScreenView;
};

}  // namespace Plumtide::Scenes::Lobby
