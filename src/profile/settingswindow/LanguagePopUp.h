/*
 * Pairs a view, which exposes the list's parent, the toggle group and a close event, with a
 * controller that fills the list and reacts to taps. Everything the controller subscribes to for a
 * view hangs on one scope, renewed when that view closes. Empty derived types at the end give the
 * game its own view and controller types without changing any behaviour.
 */
#pragma once

// The languages that the game speaks, one of them chosen.

#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"

namespace CV::Framework::SettingsWindow::Samples {
class ILanguageNameConfig;
}  // namespace CV::Framework::SettingsWindow::Samples
namespace CV::Framework::Settings {
class ISettingsService;
}

namespace CV::Framework::SettingsWindow::Managers {
class IItemManager;
}

namespace CV::Framework::SettingsWindow::PopUps::ChooseLanguagePopUp {

using ChooseLanguagePopUpModel = WindowSystem::Windows::WindowModel;

class ChooseLanguagePopUpView : public WindowSystem::Windows::WindowView<ChooseLanguagePopUpModel> {
 public:
  Ref<Node> GetItemParent() const { return _itemParent; }
  // Handed to each of the items, so that their toggles act as one choice.
  Ref<Node> GetToggleGroup() const { return _toggleGroup; }

  Event<> CloseClickEvent;

 private:
  void OnStartEvent() override {
    // The view only reports the tap; closing is left to the controller.
    _closeButton->Clicked.Subscribe(this, [this] { CloseClickEvent.Raise(); });
  }

  Wired<Button> _closeButton{this, "closeButton"};
  Wired<Node> _itemParent{this, "itemParent"};
  Wired<Node> _toggleGroup{this, "toggleGroup"};
};

class ChooseLanguagePopUpController
    : public WindowSystem::Windows::WindowController<ChooseLanguagePopUpView, ChooseLanguagePopUpModel> {
 public:
  WindowLayer Layer() const override { return WindowLayer::PopUp; }

 private:
  void OnApplyView(ChooseLanguagePopUpView& view) override;
  // Drops the close subscription and the item callbacks, and leaves the scope ready for the next
  // opening.
  void OnCloseView(ChooseLanguagePopUpView&) override { _whileOpen.Renew(); }
  void OnItemClicked(const std::string& code);

  Inject<Managers::IItemManager> _itemManager;
  Inject<CV::Framework::SettingsWindow::Samples::ILanguageNameConfig> _languageNameConfig;
  Inject<Settings::ISettingsService> _settingsService;
  Scope _whileOpen{this};
};

}  // namespace CV::Framework::SettingsWindow::PopUps::ChooseLanguagePopUp

namespace Plumtide::Scenes::Generic::Settings::PopUps::PTDLanguagePopUp {

using CV::Framework::SettingsWindow::PopUps::ChooseLanguagePopUp::ChooseLanguagePopUpController;
using CV::Framework::SettingsWindow::PopUps::ChooseLanguagePopUp::ChooseLanguagePopUpModel;
using CV::Framework::SettingsWindow::PopUps::ChooseLanguagePopUp::ChooseLanguagePopUpView;

using PTDLanguagePopUpModel = ChooseLanguagePopUpModel;
class PTDLanguagePopUpView final : public ChooseLanguagePopUpView {};
// A type of its own, because windows are registered and opened by controller type.
class PTDLanguagePopUpController final : public ChooseLanguagePopUpController {};

}  // namespace Plumtide::Scenes::Generic::Settings::PopUps::PTDLanguagePopUp
