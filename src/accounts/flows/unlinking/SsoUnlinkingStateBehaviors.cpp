#include "accounts/flows/unlinking/SsoUnlinkingStateBehaviors.h"

#include "accounts/flows/signup/SigningUpWithEmailManager.h"
#include "accounts/users/SsoController.h"
#include "accounts/users/UsersSignals.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/tasks/Waits.h"

using CV::Framework::Users::SsoUnlinking::Rest::Requests::SsoUnlinkRequest;
using CV::Framework::Users::SsoUnlinking::Rest::Responses::SsoUnlinkResponse;

namespace CV::Framework::Users::SsoUnlinking::StateBehaviors {

using Trigger = SsoUnlinkingTrigger;
using SigningUpWithEmail::SignUpResult;

namespace {

constexpr auto Flow = SsoUnlinkingLogType::SsoUnlinkingFlow;

}  // namespace

Task<> Confirmation1StateBehavior::Open() {
  _dialog = co_await _uiProvider->OpenConfirmation1Dialog({this, [this] { Fire(Trigger::RequestConfirmation); }},
                                                          {this, [this] { Fire(Trigger::HandleCancel); }});
}

Task<> Confirmation2StateBehavior::Open() {
  _dialog = co_await _uiProvider->OpenConfirmation2Dialog({this, [this] { Fire(Trigger::SignUpWithEmail); }},
                                                          {this, [this] { Fire(Trigger::HandleCancel); }});
}

void SigningUpWithEmailStateBehavior::Enter() {
  _signUpManager->StartSignUpFlow(
      {this, [this](SignUpResult result) { OnSignUp(result); }},
      _options ? std::make_shared<SigningUpWithEmail::SignUpWithEmailOptions>(_options->SuppressResultPopup())
               : nullptr);
}

void SigningUpWithEmailStateBehavior::OnSignUp(SignUpResult result) {
  switch (result) {
    case SignUpResult::Succeeded:
      return Fire(Trigger::SignOutSso);
    case SignUpResult::Failed:
      FlowModel->Error = "Sign Up failed";
      return Fire(Trigger::HandleFailure);
    case SignUpResult::Canceled:
      return Fire(Trigger::HandleCancel);
    case SignUpResult::Interrupted:
      return Fire(Trigger::HandleInterrupt);
  }
  throw std::out_of_range("result");
}

Task<> SignOutSsoStateBehavior::SignOut() {
  const SsoSignOutEnding ending = co_await SignOutWithin(this, SignOutEach(), TimeLimit);
  if (ending.Error) FlowModel->Error = ending.Error;
  Fire(ending.SignedOut ? Trigger::UnlinkSso : Trigger::HandleFailure);
}

Task<bool> SignOutSsoStateBehavior::SignOutEach() {
  const std::vector<SsoProvider> providers = FlowModel->Providers;
  for (const SsoProvider provider : providers) {
    if (provider == SsoProvider::Apple) {
      co_await _ssoController->SignOutApple();
    } else if (provider == SsoProvider::Facebook) {
      co_await _ssoController->SignOutFacebook();
    } else {
      FlowModel->Error = fmt::format("Unknown SSO provider: {0}", provider);
      co_return false;
    }
  }
  co_return true;
}

void UnlinkingSsoStateBehavior::Enter() {
  _signalSubscriber->Subscribe(_whileIn, this, &UnlinkingSsoStateBehavior::OnUnlinked);
  const SsoProvider next = FlowModel->Providers.empty() ? SsoProvider::Undefined : FlowModel->Providers.front();
  _signalSender->Send(SsoUnlinkRequest{.Provider = next});
  // Shown again on each entry, since each exit hides it: every request of the run has it.
  if (!_waitingController) _waitingController = _uiProvider->GetWaitingController();
  _waitingController->Show();
}

void UnlinkingSsoStateBehavior::Exit() {
  if (_waitingController) _waitingController->Hide();
  _whileIn.Renew();
}

void UnlinkingSsoStateBehavior::OnUnlinked(const SsoUnlinkResponse& response) {
  if (!response.Success) {
    FlowModel->Error = UnlinkError(response.ErrorInfo);
    return Fire(Trigger::HandleFailure);
  }
  if (!FlowModel->Providers.empty()) FlowModel->Providers.erase(FlowModel->Providers.begin());
  Fire(FlowModel->Providers.empty() ? Trigger::HandleSuccess : Trigger::UnlinkSso);
}

void SuccessHandlingStateBehavior::Enter() {
  _dialog = _uiProvider->OpenSuccessfulResultDialog({this, [this] { Fire(Trigger::Complete); }});
}

void FailureHandlingStateBehavior::Enter() {
  CVLog::LogError(Flow, fmt::format("SSO Unlinking failed: {0}", FlowModel->Error.value_or("")));
  _dialog = _uiProvider->OpenFailedResultDialog({this, [this] { Fire(Trigger::Complete); }}, FlowModel->Error);
}

Task<> UnlinkingSsoSimStateBehavior::Unlink() {
  const auto waiting = _uiProvider->GetWaitingController();
  waiting->Show();
  co_await Delay(3s);
  waiting->Hide();
  if (!FlowModel->Providers.empty()) FlowModel->Providers.erase(FlowModel->Providers.begin());
  Fire(FlowModel->Providers.empty() ? Trigger::HandleSuccess : Trigger::UnlinkSso);
}

}  // namespace CV::Framework::Users::SsoUnlinking::StateBehaviors
