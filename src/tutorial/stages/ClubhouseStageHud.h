#pragma once

// What the tutorial's stages in the clubhouse hide of its HUD while they teach one feature of it.

#include <vector>

#include "platform/tasks/Routine.h"

namespace Plumtide::Scenes::Clubhouse {
class ClubhouseHudView;
class IClubhouseUIMapper;
}  // namespace Plumtide::Scenes::Clubhouse
namespace Plumtide::Scenes::Generic {
class TopBarComponentView;
}

namespace Plumtide::Scenes::FTUE {

class TutorialSteps;

/// The HUD's view, once the clubhouse has made it.
Ref<Clubhouse::ClubhouseHudView> HudViewOf(const Clubhouse::IClubhouseUIMapper& mapper);

/// A routine for each currency of the top bar, that keeps its add button hidden.
std::vector<Routine> KeepAddButtonsInactive(TutorialSteps& steps, const Generic::TopBarComponentView& topBar);

/// Deactivates the HUD's catalog, mission, inbox, social, play, registration and inventory buttons, and the compass.
void DeactivateHudFeatures(Clubhouse::ClubhouseHudView& hud);

}  // namespace Plumtide::Scenes::FTUE
