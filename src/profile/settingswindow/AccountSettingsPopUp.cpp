/*
 * Shows the buttons that fit the account's links, and runs the flow behind each. The controller
 * asks the service for the links and puts the answer in the model; the view reacts a frame later,
 * showing the connect button and placing the unlink buttons, which it keeps by provider and reuses
 * on later answers. A click on an unlink button travels back as a list of providers, and the
 * controller starts the unlinking, then closes the window and announces the result on success.
 */
#include "profile/settingswindow/AccountSettingsPopUp.h"

#include "accounts/flows/AccountSettingsConfig.h"
#include "accounts/flows/removal/IAccountRemovalManager.h"
#include "engine/connection/ProjectSignals.h"
#include "platform/assets/Template.h"
#include "platform/tasks/Waits.h"
#include "profile/signals/ConnectToFbClickSignal.h"

using CV::Framework::Core::WindowSystem::Windows::WindowState;

namespace Plumtide::Scenes::Generic::Settings::PopUps::PTDAccountSettingsPopUp {

using CV::Framework::Users::AccountRemoval::RemovalResult;
using CV::Framework::Users::SsoUnlinking::UnlinkingResult;

void PTDAccountSettingsPopUpView::OnApplyModel(PTDAccountSettingsPopUpModel& model) {
  _deleteAccountButton->SetActive(_config->EnableAccountSettingsAndroid);
  // Must be off before the first info arrives: TakeUnlinkButton hands out the pattern only while
  // it is inactive.
  _unlinkSsoButton->Button().SetActive(false);
  _connectToFacebookButton->SetActive(false);
  model.SsoConnectionInfo.Subscribe(this, [this](const std::optional<SsoConnectionInfo>& info) {
    if (info) ShowConnectionsOnceStarted(*info);
  });
}

// The buttons of a template that has just been made take their own state as they start, which an info that is known
// at once would precede.
Task<> PTDAccountSettingsPopUpView::ShowConnectionsOnceStarted(SsoConnectionInfo info) {
  co_await NextFrame();
  // The window may have closed during that frame.
  if (*Model->State != WindowState::Close) ShowConnections(info);
}

void PTDAccountSettingsPopUpView::ShowConnections(const SsoConnectionInfo& info) {
  _connectToFacebookButton->SetActive(!info.FacebookConnected);
  // With the switch off, only the connect button follows the info.
  if (!_config->EnableAccountSettingsAndroid) return;
  std::vector<SsoProvider> active;
  PlaceUnlinkButton(info.FacebookConnected, "btn_unlinkfacebook", {SsoProvider::Facebook}, &active);
  PlaceUnlinkButton(info.AppleConnected, "btn_unlinkapple", {SsoProvider::Apple}, &active);
  // Comes last because it reads what the two calls above collected: both linked gives 2 and shows
  // it, one alone gives 1 and hides it.
  PlaceUnlinkButton(active.size() > 1, "btn_unlinkall", active, nullptr);
}

void PTDAccountSettingsPopUpView::PlaceUnlinkButton(bool shown, const char* labelKey,
                                                    std::vector<SsoProvider> providers,
                                                    std::vector<SsoProvider>* activeProviders) {
  // Without a list to add to, it is the button that unlinks them all, however many there are.
  const bool unlinksAll = activeProviders == nullptr;
  const SsoProvider key = unlinksAll || providers.size() != 1 ? SsoProvider::Undefined : providers.front();
  // Counted before the stored button is looked up, so a provider still counts when its button
  // dates from an earlier info.
  if (shown && !unlinksAll && providers.size() == 1) activeProviders->push_back(providers.front());
  // A button made earlier is only switched on or off, which keeps a repeated info from adding a
  // second one and a second handler.
  if (const auto stored = _activeButtons.find(key); stored != _activeButtons.end()) {
    if (stored->second) stored->second->Button().SetActive(shown);
    return;
  }
  if (!shown) return;
  Engine::Components::UI::Buttons::LocalizedButtonHolder* button = TakeUnlinkButton();
  if (button == nullptr) return;
  button->LocalizedText().UpdateValue(labelKey);
  button->Button().Clicked.Subscribe(this, [this, providers] { OnUnlinkSsoButtonClicked(providers); });
  // Has to happen before the next button is taken, or the pattern would be handed out twice.
  button->Button().SetActive(true);
  _activeButtons[key] = button;
}

// The pattern serves first; once it is shown, each further button is a copy beside it.
Engine::Components::UI::Buttons::LocalizedButtonHolder* PTDAccountSettingsPopUpView::TakeUnlinkButton() {
  if (!_unlinkSsoButton->Button().GetNode().IsActiveSelf()) return &*_unlinkSsoButton;
  const Ref<Node> copy =
      Template::Load(UnlinkButtonTemplate).Instantiate(_unlinkSsoButton->Button().GetNode().Parent());
  // No node or no holder gives null; the caller then stores nothing and tries again with the next
  // info.
  const Ref<Engine::Components::UI::Buttons::LocalizedButtonHolder> holder =
      copy ? copy->GetComponent<Engine::Components::UI::Buttons::LocalizedButtonHolder>() : nullptr;
  return holder ? holder.Get() : nullptr;
}

void PTDAccountSettingsPopUpView::OnDestroyEvent() {
  for (const auto& [provider, button] : _activeButtons) {
    if (button) button->Button().Clicked.Clear();
  }
}

Task<> PTDAccountSettingsPopUpController::RefreshSsoInfo() {
  const std::optional<SsoConnectionInfo> info = co_await _ssoInfoService->GetSsoConnectionInfo();
  // No answer leaves the model, and so the buttons, as they were.
  if (info) Model->SsoConnectionInfo.SetAndForceNotify(info);
}

void PTDAccountSettingsPopUpController::OnApplyView(PTDAccountSettingsPopUpView& view) {
  view.DeleteAccountButton().Clicked.Subscribe(this, [this] {
    if (!_config->EnableAccountSettingsAndroid) return;
    _accountRemovalManager->StartAccountRemovalFlow({this, [this](RemovalResult result) {
                                                       if (result == RemovalResult::Succeeded)
                                                         _signalSender->SendEmpty<Project::Signals::LogoutSignal>();
                                                     }});
  });
  view.ConnectToFacebookButton().Clicked.Subscribe(
      this, [this] { _signalSender->SendEmpty<Services::Settings::ConnectToFbClickSignal>(); });
  view.UnlinkSsoClicked.Subscribe(_whileOpen, [this](const std::vector<SsoProvider>& providers) { Unlink(providers); });
}

void PTDAccountSettingsPopUpController::Unlink(std::vector<SsoProvider> providers) {
  if (!_config->EnableAccountSettingsAndroid) return;
  _ssoUnlinkingManager->StartSsoUnlinkingFlow(
      providers, {this, [this, providers](UnlinkingResult result) {
                    // Any other result leaves the window open and sends nothing.
                    if (result != UnlinkingResult::Succeeded) return;
                    Close();
                    _signalSender->Send(Signals::SsoUnlinkedSuccessfully{.SsoProviders = providers});
                  }});
}

}  // namespace Plumtide::Scenes::Generic::Settings::PopUps::PTDAccountSettingsPopUp
