/*
 * Declares the factory through which the lobby's views and sprites are created. Callers such as
 * LobbyScreenView work with ILobbyUIFactory and never see an address. Fixed addresses are
 * constants here, and CardAddress derives the one that depends on the card type.
 */
#pragma once

#include "engine/core/PtdFactory.h"
#include "game/lobby/ui/ILobbyUIFactory.h"

namespace Plumtide::Scenes::Lobby {

/// Knows the addresses of the lobby's templates and sprites.
class LobbyUIFactory final : public Engine::Core::PtdFactory, public ILobbyUIFactory {
 public:
  // Names the interface as a described base; PtdFactory is left out of the list.
  DESCRIBE_BASES(LobbyUIFactory, ILobbyUIFactory)

  static constexpr const char* LobbyScreenAddress = "CoreGameUI/Lobby/LobbyScreen.prefab";
  // These paths must match the prefabs' places exactly, since nothing checks them at compile time.
  static constexpr const char* InviteDrawerAddress = "CoreGameUI/Lobby/Friends/LobbyInviteFriendDrawer.prefab";
  static constexpr const char* RemoveTooltipAddress = "CoreGameUI/Lobby/Friends/LobbyRemoveFriendTooltip.prefab";
  static constexpr const char* FriendButtonAddress = "CoreGameUI/Lobby/Friends/LobbyAddedFriendButton.prefab";

  // Static, so an address can be had without a factory.
  static std::string CardAddress(Services::Lobby::Domain::CardType cardType);

  // Despite the name it yields the view, not a presenter.
  Task<Ref<LobbyScreenView>> CreateLobbyScreenPresenter(Ref<Node> parent) override;
  Task<Ref<Game::GameSettingsMenuView>> CreateLobbySettingsMenu(Ref<Node> parent) override;
  Task<Ref<InviteFriendListPopupView>> CreateInviteFriendListPopupPresenter(Ref<Node> parent) override;
  Task<Ref<RemoveFriendPopupView>> CreateRemoveFriendPresenter(Ref<Node> parent) override;
  Task<Ref<CardComponent>> CreateCard(Services::Lobby::Domain::CardType cardType, Ref<Node> parent) override;
  Task<Ref<FriendButton>> CreateFriendButton(Ref<Node> parent) override;
  Task<Sprite> LoadPowerUpSprite(Services::Lobby::Domain::PowerUps::PowerUpData powerUpData) override;
  Task<Sprite> LoadBackgroundSprite(std::string backgroundName) override;
};

}  // namespace Plumtide::Scenes::Lobby
