/*
 * Declares the settings menu as a view, which wraps toggles and buttons in events, and a
 * presenter, which acts on them. A player's click goes from widget to view event to presenter; a
 * stored setting goes the other way, through the silent setters.
 */
#pragma once

#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"
#include "game/settingsmenu/IGameSettingsMenuPresenter.h"
#include "platform/widgets/Toggle.h"

namespace CV::Framework::Core::Signals {
// The services in these declarations are only named as parameters of Inject here; the source file
// includes what it needs to call them.
class ISignalSender;
}  // namespace CV::Framework::Core::Signals
namespace CV::Framework::Profile {
class IAccountInfo;
}
namespace CV::Framework::Settings {
class ISettingsServiceModel;
}
namespace Plumtide::Services::FTUE {
class IFtueService;
}
namespace CV::Framework::Settings {
class ISettingsService;
}

namespace Plumtide::Scenes::Game {

using GameSettingsMenuModel = WindowSystem::Windows::WindowModel;

// The toggles and the other buttons are public, and the presenter shows or hides three of the
// buttons directly. The close button stays private, since only its click is needed outside.
class GameSettingsMenuView final : public WindowSystem::Windows::WindowView<GameSettingsMenuModel> {
 public:
  static constexpr const char* Address = "CoreGameUI/SettingsMiniPopUp.prefab";

  // The event belongs to the button, so the reference is good only as long as the button is.
  Event<>& GoToLobbyButtonClicked() const { return GoToLobbyButton->Clicked; }
  Event<>& GoToClubhouseButtonClicked() const { return GoToClubhouseButton->Clicked; }
  Event<>& LogOutButtonClicked() const { return LogoutGameButton->Clicked; }
  Event<>& CloseMenuButtonClicked() const { return _closeMenuButton->Clicked; }
  /// Sets a switch without its change event.
  void SetMusicToggle(bool isOn) { MusicToggle->SetIsOnWithoutNotify(isOn); }
  void SetSoundToggle(bool isOn) { SoundToggle->SetIsOnWithoutNotify(isOn); }

  /// The player has turned a switch.
  Event<bool> MusicClickEvent;
  Event<bool> SoundClickEvent;

  Wired<Toggle> MusicToggle{this, "musicToggle"};
  Wired<Toggle> SoundToggle{this, "soundToggle"};
  Wired<Button> GoToLobbyButton{this, "goToLobbyButton"};
  Wired<Button> GoToClubhouseButton{this, "goToClubhouseButton"};
  Wired<Button> LogoutGameButton{this, "logoutGameButton"};

 private:
  Wired<Button> _closeMenuButton{this, "closeMenuButton"};

  // Passes the toggles' changes on as the view's own events. SetMusicToggle and SetSoundToggle do
  // not come through here, as they change the toggle without notifying.
  void OnStartEvent() override {
    MusicToggle->ValueChanged.Subscribe(this, [this](bool isOn) { MusicClickEvent.Raise(isOn); });
    SoundToggle->ValueChanged.Subscribe(this, [this](bool isOn) { SoundClickEvent.Raise(isOn); });
  }
};

/// The menu behind the back button of a round and of the lobby. Where the player may go from it is up to its opener.
class GameSettingsMenuPresenter final
    : public WindowSystem::Windows::WindowController<GameSettingsMenuView, GameSettingsMenuModel>,
      public IGameSettingsMenuPresenter {
 public:
  WindowLayer Layer() const override { return WindowLayer::Dialog; }

  // Raised on the click alone. The menu neither leaves nor closes itself, so the opener can still
  // ask the player first.
  Event<> GoToLobbyClicked;
  Event<> GoToClubhouseClicked;

 private:
  void OnApplyView(GameSettingsMenuView& view) override;
  // Ends the button and switch handlers that OnApplyView bound. The model's subscriptions are not
  // in this scope: they are bound to the view.
  void OnCloseView(GameSettingsMenuView&) override { _viewSubscriptions.End(); }

  void ConnectSwitches(GameSettingsMenuView& view);
  void LogOut();

  Inject<CV::Framework::Profile::IAccountInfo> _accountInfo;
  Inject<Services::FTUE::IFtueService> _ftueService;
  Inject<CV::Framework::Settings::ISettingsService> _settingsService;
  Inject<CV::Framework::Settings::ISettingsServiceModel> _settingsServiceModel;
  Inject<ISignalSender> _signalSender;
  // Holds what listens to the current view, apart from what lives as long as the presenter.
  Scope _viewSubscriptions{this};
};

}  // namespace Plumtide::Scenes::Game
