/*
 * Connects the menu's view to the settings service, the log-out flow and the events that its
 * opener listens to. OnApplyView makes the connections, and those in _viewSubscriptions last until
 * OnCloseView ends them.
 */
#include "game/settingsmenu/GameSettingsMenu.h"

#include "framework/core/signals/SignalBus.h"
#include "framework/settings/ISettingsServiceModel.h"
#include "framework/settings/SettingsService.h"
#include "profile/player/IAccountInfo.h"
#include "tutorial/IFtueService.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/GuestLogoutWarning.h"

namespace Plumtide::Scenes::Game {

void GameSettingsMenuPresenter::OnApplyView(GameSettingsMenuView& view) {
  ConnectSwitches(view);
  view.GoToLobbyButtonClicked().Subscribe(_viewSubscriptions, [this] { GoToLobbyClicked.Raise(); });
  view.GoToClubhouseButtonClicked().Subscribe(_viewSubscriptions, [this] { GoToClubhouseClicked.Raise(); });
  view.LogOutButtonClicked().Subscribe(_viewSubscriptions, [this] { LogOut(); });
  // Only this button closes the menu: a leave that the player does not confirm brings it back as it was.
  view.CloseMenuButtonClicked().Subscribe(_viewSubscriptions, [this] { Close(); });

  // Decides between two sets of buttons, lobby and clubhouse or log out, when the view is applied;
  // a tutorial that ends while the menu is open does not change them.
  const bool inTutorial = _ftueService->HasUnfinishedFtue();
  view.GoToLobbyButton->SetActive(!inTutorial);
  view.GoToClubhouseButton->SetActive(!inTutorial);
  view.LogoutGameButton->SetActive(inTutorial);
}

void GameSettingsMenuPresenter::ConnectSwitches(GameSettingsMenuView& view) {
  view.MusicClickEvent.Subscribe(_viewSubscriptions, [this](bool on) { _settingsService->SetMusicActive(on); });
  view.SoundClickEvent.Subscribe(_viewSubscriptions, [this](bool on) { _settingsService->SetSoundActive(on); });
  // The setters change a toggle without its event, so a value from the model is not written back
  // to the service as if the player had clicked.
  _settingsServiceModel->MusicActive().Subscribe(&view, [&view](bool on) { view.SetMusicToggle(on); });
  _settingsServiceModel->SoundActive().Subscribe(&view, [&view](bool on) { view.SetSoundToggle(on); });
}

// The shared helper receives the guest flag, the signal sender and a way to open a dialog, so the
// warning itself is not built here.
void GameSettingsMenuPresenter::LogOut() {
  Generic::Settings::LogOutWithGuestWarning(
      *_accountInfo->IsGuestAccount(), *_signalSender, this,
      [this](WindowParameters warning) { return WindowManager->Open<DialogController>(std::move(warning)); });
}

}  // namespace Plumtide::Scenes::Game
