/*
 * Builds the resource addresses for the lobby's templates and sprites and passes them on to be
 * instantiated or loaded. Most addresses are constants from the header, while those of cards,
 * power-ups and backgrounds are put together from a name. Each method returns a task, so the
 * caller gets the object only after awaiting it.
 */
#include "game/lobby/ui/LobbyUIFactory.h"

#include "game/lobby/ui/CardSelectionViews.h"
#include "game/lobby/ui/FriendsPanel.h"
#include "game/lobby/ui/LobbyScreen.h"
#include "game/lobby/ui/PartyPopUps.h"
#include "game/settingsmenu/GameSettingsMenu.h"

namespace Plumtide::Scenes::Lobby {

// The enumerator's name is part of the file name, so renaming a card type also changes which
// prefab is looked for.
std::string LobbyUIFactory::CardAddress(Services::Lobby::Domain::CardType cardType) {
  return "CoreGameUI/Lobby/Cards/LobbyCard" + EnumName(cardType) + ".prefab";
}

Task<Ref<LobbyScreenView>> LobbyUIFactory::CreateLobbyScreenPresenter(Ref<Node> parent) {
  return InstantiateObject<LobbyScreenView>(LobbyScreenAddress, parent);
}

Task<Ref<Game::GameSettingsMenuView>> LobbyUIFactory::CreateLobbySettingsMenu(Ref<Node> parent) {
  // The settings menu's view carries its own address, so it has no constant in this factory.
  return InstantiateObject<Game::GameSettingsMenuView>(Game::GameSettingsMenuView::Address, parent);
}

Task<Ref<InviteFriendListPopupView>> LobbyUIFactory::CreateInviteFriendListPopupPresenter(Ref<Node> parent) {
  return InstantiateObject<InviteFriendListPopupView>(InviteDrawerAddress, parent);
}

Task<Ref<RemoveFriendPopupView>> LobbyUIFactory::CreateRemoveFriendPresenter(Ref<Node> parent) {
  return InstantiateObject<RemoveFriendPopupView>(RemoveTooltipAddress, parent);
}

Task<Ref<CardComponent>> LobbyUIFactory::CreateCard(Services::Lobby::Domain::CardType cardType, Ref<Node> parent) {
  return InstantiateObject<CardComponent>(CardAddress(cardType), parent);
}

Task<Ref<FriendButton>> LobbyUIFactory::CreateFriendButton(Ref<Node> parent) {
  return InstantiateObject<FriendButton>(FriendButtonAddress, parent);
}

Task<Sprite> LobbyUIFactory::LoadPowerUpSprite(Services::Lobby::Domain::PowerUps::PowerUpData powerUpData) {
  return LoadSprite("PowerUpImg/" + powerUpData.ImagePath + ".png");
}

// Takes the bare name from the mode's config: "forest" becomes
// "GameBackgrounds/background_forest.png". A name with its own folder or extension would give a
// wrong address.
Task<Sprite> LobbyUIFactory::LoadBackgroundSprite(std::string backgroundName) {
  return LoadSprite("GameBackgrounds/background_" + backgroundName + ".png");
}

}  // namespace Plumtide::Scenes::Lobby
