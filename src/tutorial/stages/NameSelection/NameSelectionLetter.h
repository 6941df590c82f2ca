#pragma once

#include <string>

#include "engine/core/Loader.h"
#include "engine/windows/TweenTransitionHandler.h"
#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowModel.h"
#include "framework/core/windows/WindowView.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/widgets/Label.h"
#include "tutorial/stages/NameSelection/NameSelectionDialog.h"
#include "ui/dialogs/DialogParameters.h"

namespace CV::Framework::SharedModels::User {
class IUserModel;
}  // namespace CV::Framework::SharedModels::User
namespace Plumtide::Profile::Screen {
class IUserRenameService;
}

namespace Plumtide::Scenes::FTUE::NameSelection::UI::Letter {

class NameSelectionLetterModel final : public WindowSystem::Windows::WindowModel {
 public:
  /// The sign button is shown.
  ReactiveProperty<bool> IsButtonEnabled{false};
  /// The name dialog is wanted open.
  ReactiveProperty<bool> IsDialogRenameActive{false};
  ReactiveProperty<bool> IsLoadingActive{false};
  /// The accepted name, which signs the letter.
  ReactiveProperty<std::string> SelectedName;
};

/// The welcome letter: a sign button, the signature line, the name dialog and a loading overlay.
class NameSelectionLetterView final : public WindowSystem::Windows::WindowView<NameSelectionLetterModel> {
 public:
  Ref<Dialog::NameSelectionDialog> NameSelectionDialog() const { return _nameSelectionDialog; }
  const Event<>& SignButtonClicked() const { return _signButton->Clicked; }

 private:
  void OnDestroyEvent() override { _modelSubscriptions.Renew(); }
  void OnApplyModel(NameSelectionLetterModel& model) override;

  void OnButtonEnabledChanged(bool enabled) { _signButton->SetActive(enabled); }
  void OnSelectedNameChanged(const std::string& name);
  void OnDialogRenameActiveChanged(bool active);
  void OnIsLoadingActiveChanged(bool active) { _loaderOverlay->SetActive(active); }

  Wired<Button> _signButton{this, "signButton"};
  Wired<Label> _signedNameText{this, "signedNameText"};
  Wired<std::string> _singedPrefix{this, "singedPrefix", "~"};
  Wired<std::string> _signedSuffix{this, "signedSuffix", " &"};
  Wired<Dialog::NameSelectionDialog> _nameSelectionDialog{this, "nameSelectionDialog"};
  Wired<Engine::Framework::WindowManager::TweenTransitionHandler> _renameDialogTransitionHandler{
      this, "renameDialogTransitionHandler"};
  Wired<Engine::Core::Loader> _loaderOverlay{this, "loaderOverlay"};
  Scope _modelSubscriptions{this};
};

/// Lets the player sign the welcome letter with a name of their choice: the name dialog, a confirmation, and the
/// rename on the server. The stage script opens and closes it, and hears of the accepted name.
class NameSelectionLetterPresenter final
    : public WindowSystem::Windows::WindowController<NameSelectionLetterView, NameSelectionLetterModel> {
 public:
  WindowLayer Layer() const override { return WindowLayer::PopUp; }

  void SetButtonEnabled(bool isEnabled) { Model->IsButtonEnabled = isEnabled; }

  Event<> SignButtonClicked;
  /// With the name, once it is the player's.
  Event<std::string> NameSuccesfullyEntered;

 private:
  void OnApplyView(NameSelectionLetterView& view) override;
  void OnCloseView(NameSelectionLetterView& view) override;
  void OnDispose() override { _viewSubscriptions.Renew(); }

  void OnSignButtonClicked();
  void DialogOnNameEntered(const std::string& enteredName);
  Task<> OnConfirmation(DialogButton button, std::string enteredName);
  void OnRenameSuccess(const std::string& name);
  void OnRenameFailed() { Model->IsLoadingActive = false; }

  Inject<CV::Framework::SharedModels::User::IUserModel> _userModel;
  Inject<Profile::Screen::IUserRenameService> _renameUserService;
  Inject<IWindowManager> _windowManager;
  Scope _viewSubscriptions{this};
};

}  // namespace Plumtide::Scenes::FTUE::NameSelection::UI::Letter
