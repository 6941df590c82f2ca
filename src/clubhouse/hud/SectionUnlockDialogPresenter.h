#pragma once

#include "clubhouse/hud/SectionUnlockDialogView.h"
#include "framework/core/windows/WindowController.h"
#include "ui/topbar/TopBarAttaching.h"

namespace Plumtide::Scenes::Clubhouse {

/// Offers to build a locked section. The HUD answers its build button.
class SectionUnlockDialogPresenter final
    : public WindowSystem::Windows::WindowController<SectionUnlockDialogView, SectionUnlockDialogModel>,
      public Generic::UI::TopBar::Attaching::ITopBarInteractable {
 public:
  WindowLayer Layer() const override { return WindowLayer::Dialog; }
  /// Shows exactly the currencies of the price.
  void SetTopBar(Generic::UI::TopBar::TopBarComponentPresenter& topBar) override;

  Ref<SectionUnlockDialogView> DialogView() const { return View; }

  Event<std::shared_ptr<Services::Clubhouse::PtdSectionEntity>> BuildClicked;

 private:
  void OnApplyView(SectionUnlockDialogView& view) override;
};

}  // namespace Plumtide::Scenes::Clubhouse
