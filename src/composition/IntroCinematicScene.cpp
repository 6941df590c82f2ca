/*
 * Registers, under the IntroCinematicInstaller type, a function that installs the NPC bindings
 * into the container it is given; ComposeIntroCinematic itself binds nothing.
 */
#include "clubhouse/npc/NpcInstaller.h"
#include "composition/Scenes.h"
#include "engine/scenes/SceneComposition.h"
#include "tutorial/stages/IntroCinematic.h"

namespace Plumtide::Composition {
namespace {

/// The townsfolk's windows and dialogs.
void HoldInIntroCinematic(Container& container) { Services::NPC::NpcInstaller::InstallBindings(container); }

}  // namespace

void ComposeIntroCinematic() {
  Engine::SceneComposition::Add<Scenes::FTUE::IntroCinematic::IntroCinematicInstaller>(&HoldInIntroCinematic);
}

}  // namespace Plumtide::Composition
