/*
 * Pairs a generic settings pop-up with the game's own extension of it. In each layer a view wires
 * widgets by name and offers them together with events, while a controller is handed the view in
 * OnApplyView, works with the injected services and gets OnCloseView at the end. The base
 * controller is typed on SettingsPopUpView, so the derived one is handed that type too and needs
 * the richer type for its extra buttons. Each controller has a Scope of its own, and the base's
 * OnCloseView renews only the base's.
 */
#pragma once

// The settings pop-up: sound, music, the language, help and the account.

#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/Widget.h"
#include "profile/settingswindow/IPTDSettingsPopUpController.h"

namespace CV::Framework::RegistrationBonus {
class IPTDRegistrationBonusManager;
}
namespace CV::Framework::Core::Signals {
class ISignalSender;
}  // namespace CV::Framework::Core::Signals
namespace CV::Framework::Facebook {
class IFacebookProxy;
}
namespace CV::Framework::Profile {
class IAccountInfo;
class IProfileManager;
}  // namespace CV::Framework::Profile
namespace CV::Framework::Settings {
class ISettingsService;
class ISettingsServiceModel;
}  // namespace CV::Framework::Settings
namespace CV::Framework::Users {
class ISsoInfoService;
}
namespace Plumtide::Services::AccountRemovalAndSsoUnlinking {
class IRegisterGuestWindowOpener;
}
namespace Plumtide::Services::FTUE {
class IFtueService;
}
namespace Plumtide::Services::Settings {
class IPTDSettingsService;
class IPTDSettingsServiceModel;
}  // namespace Plumtide::Services::Settings

namespace CV::Framework::SettingsWindow {

/// A grid of the template whose column count can change.
class GridLayoutGroup final : public Widget {
 public:
  // The count goes into the widget's "columns" property as given, with no range check, so a
  // sensible positive number is up to the caller.
  void SetConstraintCount(int columns) { Set("columns", columns); }
};

}  // namespace CV::Framework::SettingsWindow

namespace CV::Framework::SettingsWindow::PopUps::SettingsPopUp {

using SettingsPopUpModel = WindowSystem::Windows::WindowModel;

class SettingsPopUpView : public WindowSystem::Windows::WindowView<SettingsPopUpModel> {
 public:
  /// Set in the ordinary way: the toggle's change also raises its click event.
  void SetMusicToggle(bool isOn) { _musicToggle->SetIsOn(isOn); }
  // Behaves like SetMusicToggle: subscribers of SoundClickEvent can't tell this call from a tap,
  // so code that fills in the toggle while subscribed must expect its own write to come back.
  void SetSoundToggle(bool isOn) { _soundToggle->SetIsOn(isOn); }
  void SetNotificationsToggle(bool isOn) { _notificationsToggle->SetIsOn(isOn); }

  // The accessors dereference their Wired members, so they need the widgets to be bound already.
  Toggle& MusicToggle() const { return *_musicToggle; }
  Toggle& SoundToggle() const { return *_soundToggle; }
  Toggle& NotificationsToggle() const { return *_notificationsToggle; }
  Button& LanguageButton() const { return *_languageButton; }
  Button& ConnectToFbButton() const { return *_connectToFbButton; }
  Button& RateUsButton() const { return *_rateUsButton; }
  Button& HelpButton() const { return *_helpButton; }
  Button& CloseButton() const { return *_closeButton; }

  Event<bool> MusicClickEvent;
  Event<bool> SoundClickEvent;
  Event<bool> NotificationsClickEvent;
  Event<> LanguageClickEvent;
  Event<> ConnectToFbClickEvent;
  Event<> RateUsClickEvent;
  Event<> HelpClickEvent;
  Event<> CloseClickEvent;

 protected:
  void OnStartEvent() override;

 private:
  // Each string is the key by which the widget is found, so renaming one means renaming it in the
  // template as well.
  Wired<Toggle> _musicToggle{this, "musicToggle"};
  Wired<Toggle> _soundToggle{this, "soundToggle"};
  Wired<Toggle> _notificationsToggle{this, "notificationsToggle"};
  Wired<Button> _languageButton{this, "languageButton"};
  Wired<Button> _connectToFbButton{this, "connectToFbButton"};
  Wired<Button> _rateUsButton{this, "rateUsButton"};
  Wired<Button> _helpButton{this, "helpButton"};
  Wired<Button> _closeButton{this, "closeButton"};
};

class SettingsPopUpController : public WindowSystem::Windows::WindowController<SettingsPopUpView, SettingsPopUpModel> {
 public:
  WindowLayer Layer() const override { return WindowLayer::PopUp; }

 protected:
  void OnApplyView(SettingsPopUpView& view) override;
  // Renewing the scope ends what was subscribed for this view and leaves an empty one for the next
  // opening; without it, handlers would pile up with each opening.
  void OnCloseView(SettingsPopUpView&) override { _subscriptions.Renew(); }

 private:
  void FollowModel(SettingsPopUpView& view);
  void ConnectEvents(SettingsPopUpView& view);

  Inject<ISignalSender> _signalSender;
  Inject<Settings::ISettingsService> _settingsService;
  Inject<Settings::ISettingsServiceModel> _settingsServiceModel;
  Inject<Facebook::IFacebookProxy> _facebookProxy;
  // Declared last, so it is destroyed first: the subscriptions end while the injected services
  // above are still there.
  Scope _subscriptions{this};
};

}  // namespace CV::Framework::SettingsWindow::PopUps::SettingsPopUp

namespace Plumtide::Scenes::Generic::Settings::PopUps::PTDSettingsPopUp {

using CV::Framework::SettingsWindow::GridLayoutGroup;
using CV::Framework::SettingsWindow::PopUps::SettingsPopUp::SettingsPopUpController;
using CV::Framework::SettingsWindow::PopUps::SettingsPopUp::SettingsPopUpView;

// Adds the account buttons, the animations toggle and the grid to the base view, whose widgets and
// events it inherits unchanged.
class PTDSettingsPopUpView final : public SettingsPopUpView {
 public:
  Button& ProfileButton() const { return *_profileButton; }
  Button& LogoutButton() const { return *_logoutButton; }
  Button& SignUpButton() const { return *_signUpButton; }
  Toggle& AnimationsEnabledToggle() const { return *_animationsEnabledToggle; }
  GridLayoutGroup& GridLayout() const { return *_gridLayoutGroup; }
  // This and the next three return the base view's own widgets under other names. They wire
  // nothing themselves, so a change made through either name shows in both.
  Button& SettingsRateUsButton() const { return RateUsButton(); }
  Button& SettingsHelpButton() const { return HelpButton(); }
  Button& SettingsLanguageButton() const { return LanguageButton(); }
  Toggle& SettingsNotificationsToggle() const { return NotificationsToggle(); }

  void SetSignUpButtonActive(bool active) { _signUpButton->SetActive(active); }
  void SetLogoutButtonActive(bool active) { _logoutButton->SetActive(active); }
  /// Without the toggle's change event.
  void SetAnimationsEnabled(bool enabled) { _animationsEnabledToggle->SetIsOnWithoutNotify(enabled); }

  Event<> LogoutClicked;
  Event<> SignUpClicked;
  Event<> ProfileClicked;
  Event<bool> AnimationEnabledToggleChanged;

 private:
  // Replaces the base's OnStartEvent, which C++ does not call by itself; the base's start-up work
  // runs only if the override calls it.
  void OnStartEvent() override;

  Wired<Button> _profileButton{this, "profileButton"};
  Wired<Button> _logoutButton{this, "logoutButton"};
  Wired<Button> _signUpButton{this, "signUpButton"};
  Wired<Toggle> _animationsEnabledToggle{this, "animationsEnabledToggle"};
  Wired<GridLayoutGroup> _gridLayoutGroup{this, "gridLayoutGroup"};
};

class PTDSettingsPopUpController final : public SettingsPopUpController, public IPTDSettingsPopUpController {
 private:
  // Private here although protected in the base: the call comes through the base class, where
  // access is checked, so the override is still reached.
  void OnApplyView(SettingsPopUpView& view) override;
  // Overrides the version that renews the base's subscriptions. That scope is private to the base,
  // so only a call to the base version can renew it.
  void OnCloseView(SettingsPopUpView& view) override;

  void TrimForTutorial(PTDSettingsPopUpView& view);
  void Logout();
  void SignUp();

  Inject<CV::Framework::Profile::IAccountInfo> _accountInfo;
  Inject<Services::FTUE::IFtueService> _ftueService;
  Inject<CV::Framework::Profile::IProfileManager> _profileManager;
  // Optional, unlike the other services: the game may run without a registration bonus, so test
  // for it before use.
  InjectOptional<CV::Framework::RegistrationBonus::IPTDRegistrationBonusManager> _registrationBonusManager;
  Inject<Services::AccountRemovalAndSsoUnlinking::IRegisterGuestWindowOpener> _registerGuestWindow;
  // The base's member of the same name is private, so this class injects its own.
  Inject<ISignalSender> _signalSender;
  Inject<CV::Framework::Users::ISsoInfoService> _ssoInfoService;
  Inject<Services::Settings::IPTDSettingsService> _ptdSettingsService;
  Inject<Services::Settings::IPTDSettingsServiceModel> _ptdSettingsServiceModel;
  // The view under its derived type, for methods such as Logout and SignUp that are not passed
  // one.
  Ref<PTDSettingsPopUpView> PtdView;
  // Separate from the base's scope, so it has to be renewed separately. As the last member it is
  // also destroyed before the services above it.
  Scope _gameSubscriptions{this};
};

}  // namespace Plumtide::Scenes::Generic::Settings::PopUps::PTDSettingsPopUp
