#include "tutorial/stages/ClubhouseStageHud.h"

#include "clubhouse/ClubhouseUIMapper.h"
#include "clubhouse/hud/ClubhouseHudView.h"
#include "tutorial/framework/TutorialControllerPresenter.h"
#include "ui/topbar/TopBarComponentView.h"

namespace Plumtide::Scenes::FTUE {

Ref<Clubhouse::ClubhouseHudView> HudViewOf(const Clubhouse::IClubhouseUIMapper& mapper) {
  return dynamic_cast<Clubhouse::ClubhouseHudView*>(mapper.ClubhouseHudView().Get());
}

std::vector<Routine> KeepAddButtonsInactive(TutorialSteps& steps, const Generic::TopBarComponentView& topBar) {
  std::vector<Routine> keeps;
  for (const Ref<Generic::TopBarCurrencyComponent>& currency : topBar.AllCurrencyComponents()) {
    if (currency) keeps.push_back(steps.KeepSceneObjectInactive(&currency->AddButton().GetNode()));
  }
  return keeps;
}

void DeactivateHudFeatures(Clubhouse::ClubhouseHudView& hud) {
  for (const Ref<Button>& button : {hud.CatalogButton(), hud.MissionButton(), hud.InboxButton(), hud.SocialButton(),
                                    hud.PlayButton(), hud.RegistrationButton(), hud.InventoryButton()}) {
    button->SetActive(false);
  }
  hud.CompassView()->SetActive(false);
}

}  // namespace Plumtide::Scenes::FTUE
