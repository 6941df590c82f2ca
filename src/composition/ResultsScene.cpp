#include "clubhouse/npc/NpcInstaller.h"
#include "composition/Scenes.h"
#include "composition/toasts/PTDToastInstaller.h"
#include "engine/scenes/SceneComposition.h"
#include "framework/core/features/FeaturesConfig.h"
#include "game/results/ui/ResultsInstaller.h"
#include "missions/ui/MissionsInstaller.h"
#include "shop/promotions/PromotionWindows.h"
#include "shop/ui/ShopFactory.h"
#include "shop/ui/ShopMapper.h"
#include "social/friends/FriendInstaller.h"

namespace Plumtide::Composition {
namespace {

/// The townsfolk, the friends, the toasts, the shop's reward overview, the promotions and the missions.
void HoldInResults(Container& container) {
  Services::NPC::NpcInstaller::InstallBindings(container);
  Services::Friends::FriendInstaller::InstallBindings(container);
  Scenes::Generic::Installers::PTDToastInstaller::InstallBindings(container);
  // The reward overview of purchases; the shop window is not opened here.
  container.Bind<Scenes::Clubhouse::Factory::ShopFactory>().NonLazy();
  container.Bind<Scenes::Clubhouse::Mapper::ShopMapper>().NonLazy();
  Scenes::Clubhouse::UI::PersonalPromotions::PersonalPromotionsInstaller::InstallBindings(container);
  if (CV::Framework::FeaturesConfig::MissionsEnabled()) Scenes::Generic::Missions::BindMissions(container);
}

}  // namespace

void ComposeResults() { Engine::SceneComposition::Add<Scenes::Results::Installer::ResultsInstaller>(&HoldInResults); }

}  // namespace Plumtide::Composition
