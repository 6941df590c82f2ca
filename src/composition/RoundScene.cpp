/*
 * Registers HoldInRound under the GameInstaller type, so that a round's container receives the
 * features it borrows from elsewhere; nothing is bound until that function runs.
 */
#include "clubhouse/npc/NpcInstaller.h"
#include "composition/Scenes.h"
#include "composition/toasts/PTDToastInstaller.h"
#include "engine/scenes/SceneComposition.h"
#include "framework/core/features/FeaturesConfig.h"
#include "game/round/screen/GameInstaller.h"
#include "missions/ui/MissionsInstaller.h"

namespace Plumtide::Composition {
namespace {

/// The townsfolk, the toasts and the missions.
void HoldInRound(Container& container) {
  Services::NPC::NpcInstaller::InstallBindings(container);
  Scenes::Generic::Installers::PTDToastInstaller::InstallBindings(container);
  // With missions switched off, the round's container gets no mission bindings from here.
  if (CV::Framework::FeaturesConfig::MissionsEnabled()) Scenes::Generic::Missions::BindMissions(container);
}

}  // namespace

void ComposeRound() { Engine::SceneComposition::Add<Scenes::Game::GameInstaller>(&HoldInRound); }

}  // namespace Plumtide::Composition
