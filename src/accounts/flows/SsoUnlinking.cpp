/*
 * Takes sign-in providers off an account, from the first confirmation to the server's answer. The
 * manager builds a state machine for each run, and its behaviors share one flow model that holds
 * the providers still to do and the error text. UnlinkingSsoStateBehavior talks to
 * SsoUnlinkingProxy only through signals: it sends SsoUnlinkRequest and waits for
 * SsoUnlinkResponse, once for each provider. Sign-up and device sign-out must both succeed before
 * the first request goes out.
 */
#include "accounts/flows/SsoUnlinking.h"

#include <algorithm>
#include <stdexcept>

#include "accounts/flows/SigningUpWithEmail.h"
#include "accounts/users/SsoController.h"
#include "accounts/users/UsersSignals.h"
#include "framework/core/signals/SignalBus.h"
#include "net/rest/WebAuthInfo.h"
#include "platform/tasks/Waits.h"
#include "platform/text/Strings.h"

namespace CV::Framework::Users::SsoUnlinking {

using namespace StateBehaviors;
using State = SsoUnlinkingState;
using Trigger = SsoUnlinkingTrigger;
using SigningUpWithEmail::SignUpResult;

namespace {

constexpr auto Flow = SsoUnlinkingLogType::SsoUnlinkingFlow;

// Result starts as false, so a body that does not set it counts as a refusal in Unlink.
struct SsoUnlinkResponseDto {
  DESCRIBE(SsoUnlinkResponseDto, (), (Result))
  static constexpr JsonName JsonNames[]{{"Result", "result"}};
  bool Result = false;
};

}  // namespace

// Code 403 with "Denied" gives "403: Denied", and code 0 gives just "Denied". A missing message
// counts as empty, so code 500 alone gives "500: ". Only missing error info gives no value at all.
std::optional<std::string> UnlinkError(const std::optional<HttpClient::ErrorInfo>& errorInfo) {
  if (!errorInfo) return std::nullopt;
  const std::string message = errorInfo->Message.value_or("");
  return errorInfo->Code >= 1 ? fmt::format("{0}: ", errorInfo->Code) + message : message;
}

void SsoUnlinkingManager::StartSsoUnlinkingFlow(std::vector<SsoProvider> providers,
                                                Callback<void(UnlinkingResult)> resultCallback) {
  const auto run = StartRun(_runs);
  // Keeps the first of equal providers and their order: Apple, Facebook, Apple becomes Apple,
  // Facebook. A repeat left in would cost a second request for a provider already unlinked.
  for (const SsoProvider provider : providers) {
    if (std::ranges::find(run->FlowModel->Providers, provider) == run->FlowModel->Providers.end()) {
      run->FlowModel->Providers.push_back(provider);
    }
  }

  Run::Machine& machine = *run->StateMachine;
  LogTransitions(machine, Flow);
  // Publishes each transition through State(). The property belongs to the manager, not to the
  // run.
  machine.Transitioned.Subscribe(
      this, [this](const Run::Machine::Transition& transition) { _state = transition.Destination; });
  _factory->Initialize(machine, run->FlowModel);

  // The same trigger makes two different moves: from Idle to the first question, and from there to
  // the second.
  machine.Configure(State::Idle).Permit(Trigger::RequestConfirmation, State::ConfirmationRequest1);
  machine.Configure(State::ConfirmationRequest1)
      .Permit(Trigger::RequestConfirmation, State::ConfirmationRequest2)
      .Permit(Trigger::HandleCancel, State::CancelHandling)
      .Permit(Trigger::HandleInterrupt, State::InterruptHandling);
  machine.Configure(State::ConfirmationRequest2)
      .Permit(Trigger::SignUpWithEmail, State::SigningUpWithEmail)
      .Permit(Trigger::HandleCancel, State::CancelHandling)
      .Permit(Trigger::HandleInterrupt, State::InterruptHandling);
  machine.Configure(State::SigningUpWithEmail)
      .Permit(Trigger::SignOutSso, State::SigningOutSso)
      .Permit(Trigger::HandleCancel, State::CancelHandling)
      .Permit(Trigger::HandleInterrupt, State::InterruptHandling)
      .Permit(Trigger::HandleFailure, State::FailureHandling);
  // From here on there is no permit for cancel or interrupt: the run can only go forward or fail.
  machine.Configure(State::SigningOutSso)
      .Permit(Trigger::UnlinkSso, State::UnlinkingSso)
      .Permit(Trigger::HandleFailure, State::FailureHandling);
  // Re-entry runs Exit and Enter again, which sends the request for the next provider. Two
  // providers mean one re-entry.
  machine.Configure(State::UnlinkingSso)
      .PermitReentry(Trigger::UnlinkSso)
      .Permit(Trigger::HandleSuccess, State::SuccessHandling)
      .Permit(Trigger::HandleFailure, State::FailureHandling);
  for (const SsoUnlinkingState state :
       {State::SuccessHandling, State::FailureHandling, State::CancelHandling, State::InterruptHandling}) {
    machine.Configure(state).Permit(Trigger::Complete, State::Completion);
  }
  AssignBehaviors(machine, *_factory,
                  {State::ConfirmationRequest1, State::ConfirmationRequest2, State::SigningUpWithEmail,
                   State::SigningOutSso, State::UnlinkingSso, State::SuccessHandling, State::FailureHandling,
                   State::CancelHandling, State::InterruptHandling});
  // Captured as a plain pointer because the lambda is stored in the run's own machine, where a
  // shared pointer would form a cycle.
  Run* const current = run.get();
  machine.Configure(State::Completion)
      .OnEntry({this, [this, current, resultCallback](const Run::Machine::Transition& transition) {
                  Complete(*current, transition.Source, resultCallback);
                }});

  machine.Fire(Trigger::RequestConfirmation);
}

void SsoUnlinkingManager::Complete(Run& run, SsoUnlinkingState source,
                                   const Callback<void(UnlinkingResult)>& resultCallback) {
  FinishRun(run, source, resultCallback);
  // No permit leads back to Idle, so the published state is reset by hand once the run is
  // finished.
  _state = State::Idle;
}

std::shared_ptr<ISsoUnlinkingStateBehaviorFactory::Behavior> DefaultSsoUnlinkingStateBehaviorFactory::CreateBehavior(
    SsoUnlinkingState state) {
  // Idle and Completion have no case and throw: the first only waits for the opening trigger, the
  // second has its entry action set by the manager.
  switch (state) {
    case State::ConfirmationRequest1:
      return Create<Confirmation1StateBehavior>();
    case State::ConfirmationRequest2:
      return Create<Confirmation2StateBehavior>();
    case State::SigningUpWithEmail:
      return Create<SigningUpWithEmailStateBehavior>();
    case State::SigningOutSso:
      return Create<SignOutSsoStateBehavior>();
    case State::UnlinkingSso:
      return Create<UnlinkingSsoStateBehavior>();
    case State::SuccessHandling:
      return Create<SuccessHandlingStateBehavior>();
    case State::FailureHandling:
      return Create<FailureHandlingStateBehavior>();
    case State::CancelHandling:
      return Create<CancelHandlingStateBehavior>();
    case State::InterruptHandling:
      return Create<InterruptHandlingStateBehavior>();
    default:
      throw std::out_of_range("state");
  }
}

void SsoUnlinkingProxy::OnInitialize() { SignalSubscriber->Subscribe(this, &SsoUnlinkingProxy::Unlink); }

Task<> SsoUnlinkingProxy::Unlink(SsoUnlinkRequest request) {
  HttpClient::Parameters fields;
  // Apple is sent as "apple". For Undefined the field is left out altogether.
  if (request.Provider != SsoProvider::Undefined) fields["ssoProvider"] = ToLower(EnumName(request.Provider));
  const auto reply = co_await PostRequestWithToken<SsoUnlinkResponseDto>(
      fmt::format("users/{0}/sso/disconnect", _webAuthInfo->UserId), fields);
  auto response = HttpClient::ResponseFor<SsoUnlinkResponse>(reply.Error);
  if (reply.Succeeded()) {
    // A request that went through is not enough: the body must be there and its result true.
    response.Success = reply.Value && reply.Value->Result;
    if (!response.Success) {
      // The reply carries no error in this case, so this text becomes the reason that the failure
      // dialog gets.
      response.ErrorInfo = HttpClient::ErrorInfo{.Type = HttpClient::ErrorType::Api, .Message = "Something went wrong"};
    }
  }
  // Sent after a failure too, because UnlinkingSsoStateBehavior leaves its state only when a
  // response arrives.
  SignalSender->Send(response);
}

namespace StateBehaviors {

Task<> Confirmation1StateBehavior::Open() {
  _dialog = co_await _uiProvider->OpenConfirmation1Dialog({this, [this] { Fire(Trigger::RequestConfirmation); }},
                                                          {this, [this] { Fire(Trigger::HandleCancel); }});
}

Task<> Confirmation2StateBehavior::Open() {
  _dialog = co_await _uiProvider->OpenConfirmation2Dialog({this, [this] { Fire(Trigger::SignUpWithEmail); }},
                                                          {this, [this] { Fire(Trigger::HandleCancel); }});
}

void SigningUpWithEmailStateBehavior::Enter() {
  // Only the popup setting is carried over. Without injected options null is passed, which
  // SigningUpWithEmailManager replaces with its own default.
  _signUpManager->StartSignUpFlow(
      {this, [this](SignUpResult result) { OnSignUp(result); }},
      _options ? std::make_shared<SigningUpWithEmail::SignUpWithEmailOptions>(_options->SuppressResultPopup())
               : nullptr);
}

// Only a failed sign-up sets Error, as the cancel and interrupt paths show no dialog. The throw
// after the switch catches a value outside the enum.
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
  bool signedOut = false;
  try {
    // One limit covers the whole loop, not each provider: 6 seconds for Apple and 5 for Facebook
    // exceed the 10 allowed. On an exception signedOut keeps its false, so the single Fire below
    // serves all outcomes.
    signedOut = co_await TimeoutAfter(SignOutEach(), TimeLimit);
  } catch (const TimeoutException& error) {
    CVLog::LogException(error);
    FlowModel->Error = "SSO sign out timeout";
  } catch (const std::exception& error) {
    CVLog::LogException(error);
    FlowModel->Error = "SSO sign out failed";
  }
  Fire(signedOut ? Trigger::UnlinkSso : Trigger::HandleFailure);
}

Task<bool> SignOutSsoStateBehavior::SignOutEach() {
  // The copy keeps the loop's iterators valid while the coroutine is suspended, whatever happens
  // to the model's list meanwhile.
  const std::vector<SsoProvider> providers = FlowModel->Providers;
  for (const SsoProvider provider : providers) {
    if (provider == SsoProvider::Apple) {
      co_await _ssoController->SignOutApple();
    } else if (provider == SsoProvider::Facebook) {
      co_await _ssoController->SignOutFacebook();
    } else {
      // Undefined ends up here as well. Providers earlier in the list are signed out by then, but
      // none has been unlinked.
      FlowModel->Error = fmt::format("Unknown SSO provider: {0}", provider);
      co_return false;
    }
  }
  co_return true;
}

void UnlinkingSsoStateBehavior::Enter() {
  // Subscribed before sending, so that an answer given during Send is not missed.
  _signalSubscriber->Subscribe(_whileIn, this, &UnlinkingSsoStateBehavior::OnUnlinked);
  const SsoProvider next = FlowModel->Providers.empty() ? SsoProvider::Undefined : FlowModel->Providers.front();
  _signalSender->Send(SsoUnlinkRequest{.Provider = next});
  // Shown again on each entry, since each exit hides it: every request of the run has it.
  if (!_waitingController) _waitingController = _uiProvider->GetWaitingController();
  _waitingController->Show();
}

void UnlinkingSsoStateBehavior::Exit() {
  if (_waitingController) _waitingController->Hide();
  // Ends this entry's subscription. Otherwise each re-entry would add another handler, and one
  // response would be handled twice.
  _whileIn.Renew();
}

void UnlinkingSsoStateBehavior::OnUnlinked(const SsoUnlinkResponse& response) {
  if (!response.Success) {
    FlowModel->Error = UnlinkError(response.ErrorInfo);
    return Fire(Trigger::HandleFailure);
  }
  // The front is removed only after its success. Facebook, Apple shrinks to Apple and fires
  // UnlinkSso; the next success empties the list and fires HandleSuccess. The first refusal ends
  // the run with the rest untried.
  if (!FlowModel->Providers.empty()) FlowModel->Providers.erase(FlowModel->Providers.begin());
  Fire(FlowModel->Providers.empty() ? Trigger::HandleSuccess : Trigger::UnlinkSso);
}

void SuccessHandlingStateBehavior::Enter() {
  _dialog = _uiProvider->OpenSuccessfulResultDialog({this, [this] { Fire(Trigger::Complete); }});
}

void FailureHandlingStateBehavior::Enter() {
  // The log shows a missing error as empty text, while the dialog gets the optional itself and can
  // tell the two apart.
  CVLog::LogError(Flow, fmt::format("SSO Unlinking failed: {0}", FlowModel->Error.value_or("")));
  _dialog = _uiProvider->OpenFailedResultDialog({this, [this] { Fire(Trigger::Complete); }}, FlowModel->Error);
}

namespace Simulation {

Task<> UnlinkingSsoSimStateBehavior::Unlink() {
  const auto waiting = _uiProvider->GetWaitingController();
  waiting->Show();
  co_await Delay(3s);
  waiting->Hide();
  // Same queue step as in OnUnlinked, but without signals and with no way to fail. Two providers
  // take about six seconds.
  if (!FlowModel->Providers.empty()) FlowModel->Providers.erase(FlowModel->Providers.begin());
  Fire(FlowModel->Providers.empty() ? Trigger::HandleSuccess : Trigger::UnlinkSso);
}

}  // namespace Simulation
}  // namespace StateBehaviors
}  // namespace CV::Framework::Users::SsoUnlinking
