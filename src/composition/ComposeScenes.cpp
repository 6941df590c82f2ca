/*
 * Calls each scene's registration once, so a new scene needs its call added here.
 */
#include "composition/ComposeScenes.h"

#include "composition/Scenes.h"

namespace Plumtide::Composition {

void ComposeScenes() {
  ComposeLobby();
  ComposeRound();
  ComposeResults();
  ComposeClubhouse();
  ComposeFriendClubhouse();
  ComposeIntroCinematic();
}

}  // namespace Plumtide::Composition
