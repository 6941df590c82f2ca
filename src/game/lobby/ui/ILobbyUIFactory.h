#pragma once

#include <string>

#include "game/lobby/domain/CardType.h"
#include "game/lobby/domain/PowerUpData.h"
#include "platform/assets/Sprite.h"
#include "platform/scene/Node.h"
#include "platform/tasks/Task.h"

namespace Plumtide::Scenes::Game {
class GameSettingsMenuView;
}

namespace Plumtide::Scenes::Lobby {

class CardComponent;
class FriendButton;
class InviteFriendListPopupView;
class LobbyScreenView;
class RemoveFriendPopupView;

/// Makes the lobby scene's windows and widgets, and loads its pictures. What cannot be made is none, after an error
/// line.
class ILobbyUIFactory {
 public:
  virtual ~ILobbyUIFactory() = default;

  virtual Task<Ref<LobbyScreenView>> CreateLobbyScreenPresenter(Ref<Node> parent) = 0;
  virtual Task<Ref<Game::GameSettingsMenuView>> CreateLobbySettingsMenu(Ref<Node> parent) = 0;
  virtual Task<Ref<InviteFriendListPopupView>> CreateInviteFriendListPopupPresenter(Ref<Node> parent) = 0;
  virtual Task<Ref<RemoveFriendPopupView>> CreateRemoveFriendPresenter(Ref<Node> parent) = 0;
  virtual Task<Ref<CardComponent>> CreateCard(Services::Lobby::Domain::CardType cardType, Ref<Node> parent) = 0;
  virtual Task<Ref<FriendButton>> CreateFriendButton(Ref<Node> parent) = 0;
  virtual Task<Sprite> LoadPowerUpSprite(Services::Lobby::Domain::PowerUps::PowerUpData powerUpData) = 0;
  /// None if the mode has no such background.
  virtual Task<Sprite> LoadBackgroundSprite(std::string backgroundName) = 0;
};

}  // namespace Plumtide::Scenes::Lobby
