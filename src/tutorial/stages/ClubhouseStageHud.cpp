/*
 * Finds the clubhouse HUD through its mapper and strips it down for a tutorial stage. Some parts
 * are switched off once, by a direct call; others must stay off while the HUD goes on updating,
 * and for those the functions hand back routines. The caller has to start these routines itself,
 * since nothing here runs them.
 */
#include "tutorial/stages/ClubhouseStageHud.h"

#include "clubhouse/IClubhouseUIMapper.h"
#include "clubhouse/buildmode/ItemSwapMenuView.h"
#include "clubhouse/hud/IClubhouseHudPresenter.h"
#include "clubhouse/hud/IClubhouseHudView.h"
#include "framework/core/windows/IWindowController.h"
#include "platform/widgets/Button.h"
#include "tutorial/controller/TutorialControllerPresenter.h"
#include "ui/topbar/TopBarComponentView.h"

using CV::Framework::Core::WindowSystem::Windows::IWindowView;

namespace Plumtide::Scenes::FTUE {

Ref<Clubhouse::IClubhouseHudView> HudViewOf(const Clubhouse::Mapper::IClubhouseUIMapper& mapper) {
  const Ref<IWindowView> view = mapper.ClubhouseHudView();
  // An empty view skips the cast, and a window of another type gives null from it, so callers test
  // one result for both cases.
  return view ? dynamic_cast<Clubhouse::IClubhouseHudView*>(view.Get()) : nullptr;
}

void CloseHud(Clubhouse::IClubhouseHudPresenter* hud) {
  // A null presenter casts to null, so a stage whose HUD is absent can call this too.
  if (auto* window = dynamic_cast<CV::Framework::Core::WindowSystem::Windows::IWindowController*>(hud)) window->Close();
}

void HideItemSwapMenu(const Clubhouse::IClubhouseHudView& hud) {
  if (const Ref<Clubhouse::ItemSwapMenuView> menu = hud.ItemSwapMenu()) menu->SetActive(false);
}

std::vector<Routine> KeepAddButtonsInactive(TutorialSteps& steps,
                                            const Generic::UI::TopBar::TopBarComponentView& topBar) {
  std::vector<Routine> keeps;
  for (const Ref<Generic::UI::TopBar::Components::TopBarCurrencyComponent>& currency : topBar.AllCurrencyComponents()) {
    // The routine gets the button's node, not the currency component, so the balance itself stays
    // visible.
    if (currency) keeps.push_back(steps.KeepSceneObjectInactive(&currency->AddButton().GetNode()));
  }
  return keeps;
}

void DeactivateHudFeatures(Clubhouse::IClubhouseHudView& hud) {
  for (const Ref<Button>& button : {hud.CatalogButton(), hud.MissionButton(), hud.InboxButton(), hud.SocialButton(),
                                    hud.PlayButton(), hud.RegistrationButton(), hud.InventoryButton()}) {
    if (button) button->SetActive(false);
  }
  // The compass is handled apart because it is a plain node and not a Button.
  if (const auto compass = hud.CompassNode()) compass->SetActive(false);
}

std::vector<Routine> HideHudButTheBalances(TutorialSteps& steps, Clubhouse::IClubhouseHudView& hud) {
  // The top bar must exist by now: it is dereferenced without a test, unlike the buttons in
  // DeactivateHudFeatures.
  Generic::UI::TopBar::TopBarComponentView& topBar = *hud.TopBarView();
  std::vector<Routine> keeps = KeepAddButtonsInactive(steps, topBar);
  topBar.InventoryButton->SetActive(false);
  keeps.push_back(steps.KeepButtonNotInteractable(topBar.LevelButton.Get()));
  DeactivateHudFeatures(hud);
  return keeps;
}

}  // namespace Plumtide::Scenes::FTUE
