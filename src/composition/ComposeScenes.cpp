#include "composition/ComposeScenes.h"

#include "composition/Scenes.h"

namespace Plumtide::Composition {

void ComposeScenes() {
  ComposeLobby();
  ComposeRound();
  ComposeResults();
  ComposeClubhouse();
  ComposeIntroCinematic();
}

}  // namespace Plumtide::Composition
