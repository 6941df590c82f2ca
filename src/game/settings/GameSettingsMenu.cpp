/*
 * Binds the settings menu's buttons and switches when a view is applied. Leaving for the lobby or
 * the clubhouse is only raised as an event for the opener to act on, the switches write to the
 * settings service, and logging out sends a signal, for guests only after a dialog.
 */
#include "game/settings/GameSettingsMenu.h"

#include "engine/connection/ProjectSignals.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/settings/ISettingsServiceModel.h"
#include "profile/player/AccountInfo.h"
#include "profile/settings/SettingsService.h"
#include "tutorial/IFtueService.h"
#include "ui/dialogs/DialogController.h"

namespace Plumtide::Scenes::Game {

void GameSettingsMenuPresenter::OnApplyView(GameSettingsMenuView& view) {
  ConnectSwitches(view);
  view.GoToLobbyButtonClicked().Subscribe(_viewSubscriptions, [this] { GoToLobbyClicked.Raise(); });
  view.GoToClubhouseButtonClicked().Subscribe(_viewSubscriptions, [this] { GoToClubhouseClicked.Raise(); });
  view.LogOutButtonClicked().Subscribe(_viewSubscriptions, [this] { LogOut(); });
  // Only this button closes the menu: a leave that the player does not confirm brings it back as it was.
  view.CloseMenuButtonClicked().Subscribe(_viewSubscriptions, [this] { Close(); });

  // Read once per applied view: during the tutorial the log-out button takes the place of the two
  // ways out.
  const bool inTutorial = _ftueService->HasUnfinishedFtue();
  view.GoToLobbyButton->SetActive(!inTutorial);
  view.GoToClubhouseButton->SetActive(!inTutorial);
  view.LogoutGameButton->SetActive(inTutorial);
}

// Works in both directions: the player's clicks go to the service, and the values of the settings
// model come back to the toggles.
void GameSettingsMenuPresenter::ConnectSwitches(GameSettingsMenuView& view) {
  view.MusicClickEvent.Subscribe(_viewSubscriptions, [this](bool on) { _settingsService->SetMusicActive(on); });
  view.SoundClickEvent.Subscribe(_viewSubscriptions, [this](bool on) { _settingsService->SetSoundActive(on); });
  // Bound to the view and not to the presenter's scope, because the handler holds a reference to
  // that view.
  _settingsServiceModel->MusicActive().Subscribe(&view, [&view](bool on) { view.SetMusicToggle(on); });
  _settingsServiceModel->SoundActive().Subscribe(&view, [&view](bool on) { view.SetSoundToggle(on); });
}

void GameSettingsMenuPresenter::LogOut() {
  // An account that is not a guest's logs out without being asked.
  if (*_accountInfo->IsGuestAccount() != true) return _signalSender->SendEmpty<Project::LogoutSignal>();

  const auto onAnswer = [this](DialogButton answer) {
    // Second is the log-out button, by the order in which the buttons are added below; moving them
    // would swap the meaning. Another answer changes nothing.
    if (answer == DialogButton::Second) _signalSender->SendEmpty<Project::LogoutSignal>();
  };
  WindowManager
      ->Open<DialogController>(DialogParameters()
                                   .WithTitleKey("dialog_guest_logout_warning_header")
                                   .WithMessageKey("dialog_guest_logout_warning")
                                   .WithCloseButtonActive(true)
                                   .WithLocalizedButton("btn_cancel")
                                   .WithLocalizedButton("btn_logout"))
      ->WithResultCallback({this, onAnswer});
}

}  // namespace Plumtide::Scenes::Game
