/*
 * Splits the window into a model that holds the account's links, a view that owns the buttons, and
 * a controller that talks to the services. The links flow from the controller through the model to
 * the view, while clicks flow back through the view's buttons and its UnlinkSsoClicked event. The
 * controller ties its unlink subscription to the time the window is open, through a scope that it
 * renews on close.
 */
#pragma once

// The account's settings, from the own profile: delete the account, unlink Facebook or Apple, or link Facebook.

#include <map>
#include <optional>
#include <vector>

#include "accounts/flows/unlinking/ISsoUnlinkingManager.h"
#include "accounts/users/ISsoInfoService.h"
#include "engine/buttons/LocalizedButtonHolder.h"
#include "framework/core/signals/Signal.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/widgets/Button.h"

namespace CV::Framework::Users::AccountSettings {
struct AccountSettingsConfig;
}
namespace CV::Framework::Users::AccountRemoval {
class IAccountRemovalManager;
}

namespace Plumtide::Scenes::Generic::Settings::Signals {

/// After the account has lost these links.
struct SsoUnlinkedSuccessfully : Signal {
  // The list as it was asked for: one provider from a single button, both from the button for all.
  DESCRIBE(SsoUnlinkedSuccessfully, (Signal), (SsoProviders))
  std::vector<CV::Framework::Users::SsoUnlinking::SsoProvider> SsoProviders;
};

}  // namespace Plumtide::Scenes::Generic::Settings::Signals

namespace Plumtide::Scenes::Generic::Settings::PopUps::PTDAccountSettingsPopUp {

using CV::Framework::Users::SsoConnectionInfo;
using CV::Framework::Users::SsoUnlinking::SsoProvider;

// An empty value shows no connect or unlink button, unlike a known info without links, which shows
// the connect button.
class PTDAccountSettingsPopUpModel final : public WindowSystem::Windows::WindowModel {
 public:
  /// None until the server has told.
  ReactiveProperty<std::optional<SsoConnectionInfo>> SsoConnectionInfo;
};

class PTDAccountSettingsPopUpView final : public WindowSystem::Windows::WindowView<PTDAccountSettingsPopUpModel> {
 public:
  /// The template of the unlink buttons, for those made at run time.
  static constexpr const char* UnlinkButtonTemplate = "Settings/AccountSettingsUnlinkButton";

  Button& DeleteAccountButton() const { return *_deleteAccountButton; }
  Button& ConnectToFacebookButton() const { return *_connectToFacebookButton; }
  // One event for all unlink buttons, so the controller need not know which of them were made at
  // run time.
  Event<std::vector<SsoProvider>> UnlinkSsoClicked;
  void OnUnlinkSsoButtonClicked(const std::vector<SsoProvider>& providers) { UnlinkSsoClicked.Raise(providers); }

 private:
  void OnApplyModel(PTDAccountSettingsPopUpModel& model) override;
  void OnDestroyEvent() override;
  // Takes the info by value, since it must outlive the wait for the next frame.
  Task<> ShowConnectionsOnceStarted(SsoConnectionInfo info);
  void ShowConnections(const SsoConnectionInfo& info);
  /// `activeProviders` collects the providers of the single-provider buttons that are shown.
  void PlaceUnlinkButton(bool shown, const char* labelKey, std::vector<SsoProvider> providers,
                         std::vector<SsoProvider>* activeProviders);
  // Null when a copy can't be made; the caller still has to label the result, switch it on and
  // store it.
  Engine::Components::UI::Buttons::LocalizedButtonHolder* TakeUnlinkButton();

  Wired<Button> _deleteAccountButton{this, "deleteAccountButton"};
  Wired<Button> _connectToFacebookButton{this, "connectToFacebookButton"};
  Wired<Engine::Components::UI::Buttons::LocalizedButtonHolder> _unlinkSsoButton{this, "unlinkSsoButton"};
  Inject<CV::Framework::Users::AccountSettings::AccountSettingsConfig> _config;
  /// By provider; `Undefined` keys the button that unlinks them all.
  std::map<SsoProvider, Ref<Engine::Components::UI::Buttons::LocalizedButtonHolder>> _activeButtons;
};

class PTDAccountSettingsPopUpController final
    : public WindowSystem::Windows::WindowController<PTDAccountSettingsPopUpView, PTDAccountSettingsPopUpModel> {
 public:
  WindowLayer Layer() const override { return WindowLayer::PopUp; }

 private:
  // The task isn't awaited, so the window can show before the answer is there.
  void OnApplyInputData() override { RefreshSsoInfo(); }
  void OnApplyView(PTDAccountSettingsPopUpView& view) override;
  // Ends the subscription to UnlinkSsoClicked, so that opening again doesn't leave two that each
  // start the flow.
  void OnCloseView(PTDAccountSettingsPopUpView&) override { _whileOpen.Renew(); }
  Task<> RefreshSsoInfo();
  // By value, as the flow's callback needs the list after the click is over.
  void Unlink(std::vector<SsoProvider> providers);

  Inject<CV::Framework::Users::AccountRemoval::IAccountRemovalManager> _accountRemovalManager;
  Inject<CV::Framework::Users::SsoUnlinking::ISsoUnlinkingManager> _ssoUnlinkingManager;
  Inject<ISignalSender> _signalSender;
  Inject<CV::Framework::Users::ISsoInfoService> _ssoInfoService;
  Inject<CV::Framework::Users::AccountSettings::AccountSettingsConfig> _config;
  Scope _whileOpen{this};
};

}  // namespace Plumtide::Scenes::Generic::Settings::PopUps::PTDAccountSettingsPopUp
