/*
 * Registers the view classes of the opening tutorial stages with ViewTypes: the cinematic's
 * through its own function, the other three by naming their classes in a single call.
 */
#include "tutorial/stages/TutorialOpeningViews.h"

#include "platform/scene/ViewTypes.h"
#include "tutorial/stages/EstablishingScene.h"
#include "tutorial/stages/IntroCinematic.h"
#include "tutorial/stages/ResultScreenFtue.h"
#include "tutorial/stages/SectionUnlockingFtue.h"

namespace Plumtide::Scenes::FTUE {

void RegisterTutorialOpeningViews() {
  IntroCinematic::RegisterIntroCinematicViews();
  ViewTypes::Register<EstablishingScene::UI::EstablishingSceneView, SectionUnlocking::UI::SectionUnlockingFtueView,
                      ResultScreen::UI::ResultScreenFtueView>();
}

}  // namespace Plumtide::Scenes::FTUE
