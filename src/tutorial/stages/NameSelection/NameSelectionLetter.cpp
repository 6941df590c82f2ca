/*
 * Carries a name from the sign button to the signed letter. The presenter changes the model, and
 * the view follows through its subscriptions to show the button, dialog, overlay and signature. A
 * tap on sign opens the name dialog, an entered name opens a confirmation, and its first button
 * leads to the rename or, for an unchanged name, straight to success.
 */
#include "tutorial/stages/NameSelection/NameSelectionLetter.h"

#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/shared/IUserModel.h"
#include "profile/profilescreen/IUserRenameService.h"
#include "ui/dialogs/DialogController.h"

namespace Plumtide::Scenes::FTUE::NameSelection::UI::Letter {

void NameSelectionLetterView::OnApplyModel(NameSelectionLetterModel& model) {
  // Comes before the subscriptions, since one of them calls Show and Hide on this handler.
  _renameDialogTransitionHandler->Init(*_nameSelectionDialog);
  model.IsButtonEnabled.Subscribe(_modelSubscriptions, [this](bool enabled) { OnButtonEnabledChanged(enabled); });
  model.SelectedName.Subscribe(_modelSubscriptions, [this](const std::string& name) { OnSelectedNameChanged(name); });
  model.IsDialogRenameActive.Subscribe(_modelSubscriptions,
                                       [this](bool active) { OnDialogRenameActiveChanged(active); });
  model.IsLoadingActive.Subscribe(_modelSubscriptions, [this](bool active) { OnIsLoadingActiveChanged(active); });
}

void NameSelectionLetterView::OnSelectedNameChanged(const std::string& name) {
  // An empty name means that the letter is not signed yet.
  if (name.empty()) {
    _signedNameText->SetActive(false);
    return;
  }
  // With the default prefix and suffix, the name Ann reads as "~Ann &".
  _signedNameText->SetText(*_singedPrefix + name + *_signedSuffix);
  _signedNameText->SetActive(true);
}

void NameSelectionLetterView::OnDialogRenameActiveChanged(bool active) {
  if (active && !_nameSelectionDialog->IsOpen()) {
    // The node is inactive while hidden and must be activated before its transition. The IsOpen
    // checks keep a repeated request from starting the same transition again.
    _nameSelectionDialog->SetActive(true);
    _renameDialogTransitionHandler->Show();
  } else if (!active && _nameSelectionDialog->IsOpen()) {
    _renameDialogTransitionHandler->Hide();
  }
}

void NameSelectionLetterPresenter::OnApplyView(NameSelectionLetterView& view) {
  view.SignButtonClicked().Subscribe(_viewSubscriptions, [this] { OnSignButtonClicked(); });
  view.NameSelectionDialog()->NameEntered.Subscribe(this, &NameSelectionLetterPresenter::DialogOnNameEntered);
  view.NameSelectionDialog()->SetInputText(*_userModel->UserName());
}

void NameSelectionLetterPresenter::OnCloseView(NameSelectionLetterView& view) {
  view.NameSelectionDialog()->NameEntered.Unsubscribe(this, &NameSelectionLetterPresenter::DialogOnNameEntered);
}

void NameSelectionLetterPresenter::OnSignButtonClicked() {
  SignButtonClicked.Raise();
  Model->IsDialogRenameActive = true;
}

void NameSelectionLetterPresenter::DialogOnNameEntered(const std::string& enteredName) {
  const std::string message =
      CV::Framework::Localization::Core::Localize("dialog_nameconfirmation_desc", {{"playername", enteredName}});
  // The callback captures enteredName by value, because the answer comes after this call has
  // returned.
  _windowManager
      ->Open<DialogController>(DialogParameters()
                                   .WithTitleKey("dialog_nameconfirmation_title")
                                   .WithMessage(message)
                                   .WithCloseButtonActive(false)
                                   .WithLocalizedButton("btn_ok")
                                   .WithLocalizedButton("btn_cancel"))
      ->WithResultCallback({this, [this, enteredName](DialogButton button) { OnConfirmation(button, enteredName); }});
}

Task<> NameSelectionLetterPresenter::OnConfirmation(DialogButton button, std::string enteredName) {
  // Cancelling changes nothing in the model, so the name dialog stays open.
  if (button != DialogButton::First) co_return;
  // The player's own name needs no round trip.
  if (enteredName == *_userModel->UserName()) {
    OnRenameSuccess(enteredName);
    co_return;
  }
  Model->IsLoadingActive = true;
  if (co_await _renameUserService->RenameUser(enteredName)) {
    OnRenameSuccess(enteredName);
  } else {
    // Only the overlay goes; the name dialog stays open for another try.
    OnRenameFailed();
  }
}

void NameSelectionLetterPresenter::OnRenameSuccess(const std::string& name) {
  // Both ways to success end here, so the overlay is cleared even for an unchanged name, which
  // never showed it. The event comes last, so its listeners find the model already holding the
  // accepted name.
  Model->IsLoadingActive = false;
  Model->IsDialogRenameActive = false;
  Model->SelectedName = name;
  NameSuccesfullyEntered.Raise(name);
}

}  // namespace Plumtide::Scenes::FTUE::NameSelection::UI::Letter
