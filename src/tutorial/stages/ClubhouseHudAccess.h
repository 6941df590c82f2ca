#pragma once

// What the clubhouse's stage scripts reach of its HUD.

#include "clubhouse/ClubhouseUIMapper.h"
#include "clubhouse/buildmode/BuildModePresenter.h"
#include "clubhouse/buildmode/ItemSwapMenuView.h"
#include "clubhouse/hud/ClubhouseHudView.h"
#include "clubhouse/hud/IClubhouseHudPresenter.h"
#include "framework/core/windows/IWindowController.h"

namespace Plumtide::Scenes::FTUE {

/// None until the HUD has been made in this scene.
inline Ref<Clubhouse::ClubhouseHudView> HudViewOf(const Clubhouse::IClubhouseUIMapper& mapper) {
  const Ref<IWindowView> view = mapper.ClubhouseHudView();
  return view ? dynamic_cast<Clubhouse::ClubhouseHudView*>(view.Get()) : nullptr;
}

inline void HideItemSwapMenu(const Clubhouse::ClubhouseHudView& hud) {
  const Ref<Clubhouse::BuildModeView> buildMode = hud.BuildModeView();
  if (const Ref<Clubhouse::ItemSwapMenuView> menu = buildMode ? buildMode->ItemSwapMenu() : nullptr) {
    menu->SetActive(false);
  }
}

/// The HUD is a window; its presenter is known to the scripts by its interface.
inline void CloseHud(Clubhouse::IClubhouseHudPresenter* hud) {
  if (auto* window = dynamic_cast<CV::Framework::Core::IWindowController*>(hud)) window->Close();
}

}  // namespace Plumtide::Scenes::FTUE
