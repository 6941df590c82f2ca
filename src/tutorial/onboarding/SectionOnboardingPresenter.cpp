#include "tutorial/onboarding/SectionOnboardingPresenter.h"

#include "clubhouse/buildmode/BuildModePresenter.h"
#include "clubhouse/buildmode/ItemSwapMenuView.h"
#include "clubhouse/compass/Compass.h"
#include "ui/topbar/TopBarComponentView.h"

namespace Plumtide::Services::Onboarding {

void SetHudButtonsVisible(Scenes::Clubhouse::ClubhouseHudView& hud, bool visible) {
  if (const auto buildMode = hud.BuildModeView()) {
    if (const auto swapMenu = buildMode->ItemSwapMenu()) swapMenu->SetActive(visible);
  }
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
  if (const auto compass = hud.CompassView()) compass->SetActive(visible);
}

}  // namespace Plumtide::Services::Onboarding
