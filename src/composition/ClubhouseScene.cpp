/*
 * Adds the shared features that the clubhouse scene needs on top of its own installer.
 * ComposeClubhouse only registers HoldInClubhouse under the ClubhouseInstaller type; the bindings
 * are made when that function is called with a container. Some features bring an installer of
 * their own, while the shop's factory, mapper and opener and the mail settings are bound here
 * directly.
 */
#include "accounts/AccountsInstaller.h"
#include "clubhouse/ClubhouseInstaller.h"
#include "composition/Scenes.h"
#include "composition/toasts/PTDToastInstaller.h"
#include "engine/scenes/SceneComposition.h"
#include "framework/core/features/FeaturesConfig.h"
#include "game/rateus/PtdRateUsInstaller.h"
#include "missions/ui/MissionsInstaller.h"
#include "profile/levelup/PTDLevelUpInstaller.h"
#include "profile/profilepopups/ProfilePopUps.h"
#include "profile/profilescreen/ProfileScreen.h"
#include "profile/settingswindow/SettingsManager.h"
#include "services/support/config/PTDEmailSettings.h"
#include "shop/promotions/PromotionWindows.h"
#include "shop/ui/ShopFactory.h"
#include "shop/ui/ShopMapper.h"
#include "shop/ui/ShopWindowKit.h"
#include "shop/ui/ShopWindowOpener.h"
#include "social/friends/FriendInstaller.h"
#include "social/friends/ui/PTDFriendListWindow.h"
#include "social/inbox/ui/PTDInboxWindow.h"

namespace Plumtide::Composition {
namespace {

/// The friends, their list and the inbox, the player's profile and settings with the account's flows, rate-us, the
/// toasts, the missions, level-up, the shop and its promotions, and the support mail's settings that the clubhouse
/// hands to the support service when it starts.
void HoldInClubhouse(Container& container) {
  Services::Friends::FriendInstaller::InstallBindings(container);
  Profile::Screen::PTDProfileScreenInstaller::InstallBindings(container);
  Scenes::Generic::Settings::Installers::PTDSettingsInstaller::InstallBindings(container);
  Services::Friends::InstallFriendListWindows(container);
  Accounts::InstallAccountFlows(container);
  Scenes::Generic::RateUsPopUp::PtdRateUsInstaller::InstallBindings(container);
  Scenes::Generic::Installers::PTDToastInstaller::InstallBindings(container);
  // The flag is read each time the function runs; with missions off, nothing here binds them, so
  // code in this scene can't count on resolving them.
  if (CV::Framework::FeaturesConfig::MissionsEnabled()) Scenes::Generic::Missions::BindMissions(container);
  Scenes::Generic::LevelUp::PTDLevelUpInstaller::InstallBindings(container);
  Social::Inbox::PtdInboxInstaller::InstallBindings(container);
  CV::Framework::Profile::InstallClubhouseProfilePopUp(container);
  // NonLazy has the factory and the mapper created up front, without waiting for a request;
  // ShopWindowOpener below lacks it and is made when first asked for.
  container.Bind<Scenes::Clubhouse::Factory::ShopFactory>().NonLazy();
  container.Bind<Scenes::Clubhouse::Mapper::ShopMapper>().NonLazy();
  CV::Framework::Shop::UI::Installers::ShopUiInstaller::InstallBindings(container);
  container.Bind<Scenes::Clubhouse::UI::Shop::ShopWindowOpener>();
  Scenes::Clubhouse::UI::PersonalPromotions::PersonalPromotionsInstaller::InstallBindings(container);
  container.Bind<Services::Support::PTDEmailSettings>();
}

}  // namespace

void ComposeClubhouse() {
  // The installer type is the key. A friend's clubhouse registers its additions under a different
  // type, VisitFriendClubhouseSignal.
  Engine::SceneComposition::Add<Scenes::Clubhouse::Installer::ClubhouseInstaller>(&HoldInClubhouse);
}

}  // namespace Plumtide::Composition
