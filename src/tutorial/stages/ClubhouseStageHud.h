#pragma once

// What the tutorial's stages in the clubhouse reach of its HUD, and what they hide of it while they teach one feature.

#include <vector>

#include "platform/tasks/Routine.h"

namespace Plumtide::Scenes::Clubhouse {
class IClubhouseHudPresenter;
class IClubhouseHudView;
}  // namespace Plumtide::Scenes::Clubhouse
namespace Plumtide::Scenes::Clubhouse::Mapper {
class IClubhouseUIMapper;
}  // namespace Plumtide::Scenes::Clubhouse::Mapper
namespace Plumtide::Scenes::Generic::UI::TopBar {
class TopBarComponentView;
}

namespace Plumtide::Scenes::FTUE {

class TutorialSteps;

/// The HUD's view; none until the clubhouse has made it in this scene.
Ref<Clubhouse::IClubhouseHudView> HudViewOf(const Clubhouse::Mapper::IClubhouseUIMapper& mapper);

/// The HUD is a window; its presenter is known to the scripts by its interface.
void CloseHud(Clubhouse::IClubhouseHudPresenter* hud);

void HideItemSwapMenu(const Clubhouse::IClubhouseHudView& hud);

/// A routine for each currency of the top bar, that keeps its add button hidden.
std::vector<Routine> KeepAddButtonsInactive(TutorialSteps& steps,
                                            const Generic::UI::TopBar::TopBarComponentView& topBar);

/// Deactivates the HUD's catalog, mission, inbox, social, play, registration and inventory buttons, and the compass.
void DeactivateHudFeatures(Clubhouse::IClubhouseHudView& hud);

/// Leaves the HUD with the balances alone: deactivates its features and the top bar's bag, and gives the routines that
/// keep the balances' add buttons hidden and the level button not interactable.
std::vector<Routine> HideHudButTheBalances(TutorialSteps& steps, Clubhouse::IClubhouseHudView& hud);

}  // namespace Plumtide::Scenes::FTUE
