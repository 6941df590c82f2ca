/*
 * Holds two HUD helpers for the district onboardings: one turns a world point into a place for the
 * hand, the other switches the hub's buttons as a group and skips those the HUD does not have.
 */
#include "tutorial/onboarding/SectionOnboardingPresenter.h"

#include "clubhouse/buildmode/ItemSwapMenuView.h"
#include "ui/topbar/TopBarComponentView.h"

namespace Plumtide::Scenes::Onboarding {

Vector2 PointOnTheHud(const Ref<Scenes::Clubhouse::CameraController>& camera, const Ref<Node>& worldObject) {
  if (!camera || !worldObject) return {};
  constexpr float nudge = 1e-3f;
  const Vector2 onTheHud = camera->GetCanvasWorldPositionForWorldPosition(worldObject->Position());
  // The length test catches points near the middle as well as exactly on it: (0.0004, 0) becomes
  // (0, 0.001), while (0.3, 0) passes unchanged.
  return onTheHud.Length() < nudge ? Vector2{0, nudge} : onTheHud;
}

void SetHudButtonsVisible(Scenes::Clubhouse::IClubhouseHudView& hud, bool visible) {
  if (const auto swapMenu = hud.ItemSwapMenu()) swapMenu->SetActive(visible);
  if (const auto topBar = hud.TopBarView()) {
    topBar->LevelButton->SetActive(visible);
    topBar->InventoryButton->SetInteractable(visible);
    for (const auto& currency : topBar->AllCurrencyComponents()) {
      if (currency) currency->AddButton().SetActive(false);
    }
  }
  for (const auto& button : {hud.CatalogButton(), hud.MissionButton(), hud.InboxButton(), hud.SocialButton(),
                             hud.PlayButton(), hud.InventoryButton()}) {
    if (button) button->SetActive(visible);
  }
  if (const auto compass = hud.CompassNode()) compass->SetActive(visible);
}

}  // namespace Plumtide::Scenes::Onboarding
