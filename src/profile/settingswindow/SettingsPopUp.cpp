/*
 * Connects the settings pop-up's controls to the settings services and keeps the toggles in step
 * with the stored settings. The view turns widget events into events of its own; the controller
 * sends toggles to the service and most buttons out as signals, while the service's model sets the
 * toggles. The game's controller runs the framework's part first and adds logout, sign-up, profile
 * and animations, then cuts the window down while the tutorial is unfinished. Subscriptions live
 * in scopes and some refer to the open view, so they must end when it closes.
 */
#include "profile/settingswindow/SettingsPopUp.h"

#include "accounts/facebook/IFacebookProxy.h"
#include "accounts/ui/IRegisterGuestWindowOpener.h"
#include "accounts/users/ISsoInfoService.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/profilemanager/IProfileManager.h"
#include "framework/settings/ISettingsServiceModel.h"
#include "profile/animationsettings/PTDSettingsService.h"
#include "profile/animationsettings/PTDSettingsServiceModel.h"
#include "profile/player/AccountInfo.h"
#include "profile/registration/RegistrationBonusManager.h"
#include "profile/settingswindow/SettingsWindowSignals.h"
#include "tutorial/IFtueService.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/GuestLogoutWarning.h"

using Plumtide::Scenes::Generic::UI::Dialog::TopBarHidingDialogController;

namespace CV::Framework::SettingsWindow::PopUps::SettingsPopUp {

void SettingsPopUpView::OnStartEvent() {
  _musicToggle->ValueChanged.Subscribe(this, [this](bool isOn) { MusicClickEvent.Raise(isOn); });
  _soundToggle->ValueChanged.Subscribe(this, [this](bool isOn) { SoundClickEvent.Raise(isOn); });
  _notificationsToggle->ValueChanged.Subscribe(this, [this](bool isOn) { NotificationsClickEvent.Raise(isOn); });
  _languageButton->Clicked.Subscribe(this, [this] { LanguageClickEvent.Raise(); });
  _connectToFbButton->Clicked.Subscribe(this, [this] { ConnectToFbClickEvent.Raise(); });
  _rateUsButton->Clicked.Subscribe(this, [this] { RateUsClickEvent.Raise(); });
  _helpButton->Clicked.Subscribe(this, [this] { HelpClickEvent.Raise(); });
  _closeButton->Clicked.Subscribe(this, [this] { CloseClickEvent.Raise(); });
}

void SettingsPopUpController::OnApplyView(SettingsPopUpView& view) {
  // The model comes before the clicks, so a toggle event raised by a value that is set during this
  // step has no listener here yet.
  FollowModel(view);
  // Checked once per opening; a later change of the login does not alter the button.
  if (_facebookProxy->Authorized()) view.ConnectToFbButton().SetActive(false);
  ConnectEvents(view);
}

// The handlers hold the view by reference, so _subscriptions must not outlast it.
void SettingsPopUpController::FollowModel(SettingsPopUpView& view) {
  _settingsServiceModel->MusicActive().Subscribe(_subscriptions, [&view](bool on) { view.SetMusicToggle(on); });
  _settingsServiceModel->SoundActive().Subscribe(_subscriptions, [&view](bool on) { view.SetSoundToggle(on); });
  _settingsServiceModel->NotificationsActive().Subscribe(_subscriptions,
                                                         [&view](bool on) { view.SetNotificationsToggle(on); });
}

void SettingsPopUpController::ConnectEvents(SettingsPopUpView& view) {
  using namespace Signals;
  view.MusicClickEvent.Subscribe(_subscriptions, [this](bool on) { _settingsService->SetMusicActive(on); });
  view.SoundClickEvent.Subscribe(_subscriptions, [this](bool on) { _settingsService->SetSoundActive(on); });
  view.NotificationsClickEvent.Subscribe(_subscriptions,
                                         [this](bool on) { _settingsService->SetNotificationsActive(on); });
  // Acting on these buttons is left to whoever listens: SettingsManager for the language and help
  // signals, the game's manager for the other two.
  view.LanguageClickEvent.Subscribe(_subscriptions, [this] { _signalSender->SendEmpty<LanguageClickSignal>(); });
  view.ConnectToFbClickEvent.Subscribe(_subscriptions, [this] { _signalSender->SendEmpty<ConnectToFbClickSignal>(); });
  view.RateUsClickEvent.Subscribe(_subscriptions, [this] { _signalSender->SendEmpty<RateUsClickSignal>(); });
  view.HelpClickEvent.Subscribe(_subscriptions, [this] { _signalSender->SendEmpty<HelpClickSignal>(); });
  view.CloseClickEvent.Subscribe(_subscriptions, [this] { Close(); });
}

}  // namespace CV::Framework::SettingsWindow::PopUps::SettingsPopUp

namespace Plumtide::Scenes::Generic::Settings::PopUps::PTDSettingsPopUp {

void PTDSettingsPopUpView::OnStartEvent() {
  // The framework's controls are connected by the base's version; without this call they would
  // raise nothing.
  SettingsPopUpView::OnStartEvent();
  _logoutButton->Clicked.Subscribe(this, [this] { LogoutClicked.Raise(); });
  _signUpButton->Clicked.Subscribe(this, [this] { SignUpClicked.Raise(); });
  _profileButton->Clicked.Subscribe(this, [this] { ProfileClicked.Raise(); });
  _animationsEnabledToggle->ValueChanged.Subscribe(this,
                                                   [this](bool isOn) { AnimationEnabledToggleChanged.Raise(isOn); });
}

void PTDSettingsPopUpController::OnApplyView(SettingsPopUpView& view) {
  SettingsPopUpController::OnApplyView(view);
  _gameSubscriptions.Renew();
  PtdView = dynamic_cast<PTDSettingsPopUpView*>(&view);
  // With any other view, only the framework's part works.
  if (!PtdView) return;
  auto& ptdView = *PtdView;
  const bool hasUnfinishedFtue = _ftueService->HasUnfinishedFtue();

  ptdView.LogoutClicked.Subscribe(_gameSubscriptions, [this] { Logout(); });
  ptdView.SignUpClicked.Subscribe(_gameSubscriptions, [this] { SignUp(); });
  ptdView.ProfileClicked.Subscribe(_gameSubscriptions, [this] { _profileManager->ShowProfilePopUp(); });
  ptdView.AnimationEnabledToggleChanged.Subscribe(_gameSubscriptions,
                                                  [this](bool on) { _ptdSettingsService->SetAnimationsEnabled(on); });
  _accountInfo->IsCvAccount().Subscribe(_gameSubscriptions, [&ptdView](std::optional<bool> isCvAccount) {
    // Shown only for a known false: an empty value, like true, hides the button, since
    // std::nullopt == false is false.
    ptdView.SetSignUpButtonActive(isCvAccount == false);
  });
  _ptdSettingsServiceModel->AreAnimationsEnabled().Subscribe(
      _gameSubscriptions, [&ptdView](bool enabled) { ptdView.SetAnimationsEnabled(enabled); });
  // Comes after the base, which hides the button only when a login exists; here it is hidden in
  // either case.
  ptdView.ConnectToFbButton().SetActive(false);

  // Placed after the account subscription, so that it also hides a sign-up button which that
  // handler has just shown.
  if (hasUnfinishedFtue) return TrimForTutorial(ptdView);
  // Fills the service's cache for the account settings; the pop-up shows nothing of it.
  _ssoInfoService->GetSsoConnectionInfo();
}

// Leaves the music and sound toggles, logout and close as they are.
void PTDSettingsPopUpController::TrimForTutorial(PTDSettingsPopUpView& view) {
  for (Button* button : {&view.ProfileButton(), &view.SettingsRateUsButton(), &view.SettingsHelpButton(),
                         &view.SettingsLanguageButton(), &view.SignUpButton(), &view.ConnectToFbButton()}) {
    button->SetActive(false);
  }
  view.AnimationsEnabledToggle().SetActive(false);
  view.SettingsNotificationsToggle().SetActive(false);
  view.GridLayout().SetConstraintCount(1);
}

void PTDSettingsPopUpController::OnCloseView(SettingsPopUpView& view) {
  SettingsPopUpController::OnCloseView(view);
  _gameSubscriptions.Renew();
}

void PTDSettingsPopUpController::Logout() {
  // Whether the account is a guest is read at the tap, not at the opening. The last argument opens
  // the warning in a dialog, with the parameters that the helper passes in.
  LogOutWithGuestWarning(*_accountInfo->IsGuestAccount(), *_signalSender, this, [this](WindowParameters warning) {
    return WindowManager->ForceOpen<TopBarHidingDialogController>(std::move(warning));
  });
}

void PTDSettingsPopUpController::SignUp() {
  using CV::Framework::RegistrationBonus::FTRBState;
  // The manager may be absent, hence the null check before the state is read. In any state but
  // Unavailable the bonus pop-up takes the place of the plain registration window.
  if (_registrationBonusManager && *_registrationBonusManager->State() != FTRBState::Unavailable)
    return _registrationBonusManager->ShowRegistrationBonusPopup();
  _registerGuestWindow->OpenRegisterGuestWindow();
}

}  // namespace Plumtide::Scenes::Generic::Settings::PopUps::PTDSettingsPopUp
