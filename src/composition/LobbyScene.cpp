#include "accounts/AccountsInstaller.h"
#include "clubhouse/npc/NpcInstaller.h"
#include "composition/Scenes.h"
#include "composition/toasts/PTDToastInstaller.h"
#include "engine/scenes/SceneComposition.h"
#include "framework/core/features/FeaturesConfig.h"
#include "game/lobby/ui/LobbyInstaller.h"
#include "missions/ui/MissionsInstaller.h"
#include "profile/levelup/PTDLevelUpInstaller.h"
#include "profile/profilescreen/ProfileScreen.h"
#include "profile/settingswindow/SettingsManager.h"
#include "shop/promotions/PromotionWindows.h"
#include "shop/ui/ShopFactory.h"
#include "shop/ui/ShopMapper.h"
#include "shop/ui/ShopWindowKit.h"
#include "shop/ui/ShopWindowOpener.h"
#include "social/friends/FriendInstaller.h"
#include "social/friends/ui/PTDFriendListWindow.h"
#include "social/party/FriendInviteManager.h"

namespace Plumtide::Composition {
namespace {

/// The player's profile and settings with the account's flows, level-up, the toasts, the townsfolk and the friends,
/// the party that the lobby's panels show, the missions and the shop.
void HoldInLobby(Container& container) {
  Profile::Screen::PTDProfileScreenInstaller::InstallBindings(container);
  Scenes::Generic::Settings::Installers::PTDSettingsInstaller::InstallBindings(container);
  // The own profile's account settings start these flows here too.
  Accounts::InstallAccountFlows(container);
  Scenes::Generic::LevelUp::PTDLevelUpInstaller::InstallBindings(container);
  Scenes::Generic::Installers::PTDToastInstaller::InstallBindings(container);
  Services::NPC::NpcInstaller::InstallBindings(container);
  Services::Friends::FriendInstaller::InstallBindings(container);
  Services::Friends::InstallKitFriendListWindows(container);
  Scenes::Clubhouse::UI::PersonalPromotions::PersonalPromotionsInstaller::InstallBindings(container);
  // The scene's own party, for its panels; the project keeps the other.
  container.Bind<Services::Friends::FriendInvite::FriendInviteManager>().NonLazy();
  if (CV::Framework::FeaturesConfig::MissionsEnabled()) Scenes::Generic::Missions::BindMissions(container);
  container.Bind<Scenes::Clubhouse::Factory::ShopFactory>().NonLazy();
  container.Bind<Scenes::Clubhouse::Mapper::ShopMapper>().NonLazy();
  CV::Framework::Shop::UI::Installers::ShopUiInstaller::InstallBindings(container);
  container.Bind<Scenes::Clubhouse::UI::Shop::ShopWindowOpener>();
}

}  // namespace

void ComposeLobby() { Engine::SceneComposition::Add<Scenes::Lobby::LobbyInstaller>(&HoldInLobby); }

}  // namespace Plumtide::Composition
