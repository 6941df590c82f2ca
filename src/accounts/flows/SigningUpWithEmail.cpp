/*
 * Runs the sign-up as a state machine that talks to the server through signals. StartSignUpFlow
 * builds a run with its table and behaviours; from then on a behaviour's Enter starts its step,
 * and the answer fires the next trigger: open the window, fetch the user's record, take the input,
 * send the change, request the encrypted password. A rejected change goes back to the input, while
 * the other failures lead to FailureHandling. The steps share the run's model, and
 * SignUpWithEmailProxy turns the password request into a call and its reply into a signal.
 * Complete tidies the screen and finishes the run.
 */
#include "accounts/flows/SigningUpWithEmail.h"

#include <stdexcept>

#include "accounts/flows/AccountRemovalManager.h"
#include "accounts/users/AccountChecks.h"
#include "accounts/users/UsersSignals.h"
#include "framework/core/signals/SignalBus.h"
#include "net/rest/WebAuthInfo.h"
#include "platform/tasks/Waits.h"

namespace CV::Framework::Users::SigningUpWithEmail {

using namespace StateBehaviors;
using State = SignUpWithEmailState;
using Trigger = SignUpWithEmailTrigger;

namespace {

// The body of the login reply. JsonNames ties the fields to the reply's own spelling, such as
// "userID" for UserId but "userName" for UserName.
struct EncryptedPasswordResponseDto {
  DESCRIBE(EncryptedPasswordResponseDto, (), (Success, EncryptedPassword, UserId, UserName, Error))
  static constexpr JsonName JsonNames[]{{"Success", "result"},
                                        {"EncryptedPassword", "encryptedPassword"},
                                        {"UserId", "userID"},
                                        {"UserName", "userName"},
                                        {"Error", "errorData"}};
  bool Success = false;
  std::string EncryptedPassword;
  std::int64_t UserId = 0;
  std::string UserName;
  std::optional<ErrorData> Error;
};

}  // namespace

// Field errors win over the general error, and only the first of them is shown. Without field
// errors, a code of 12 with the message "Name taken" gives "12 Name taken".
std::optional<std::string> SignUpError(const UserInfoModifyResponse& response) {
  if (response.Errors && !response.Errors->empty()) return response.Errors->begin()->second;
  if (response.ErrorInfo) {
    return fmt::format("{0} {1}", response.ErrorInfo->Code, response.ErrorInfo->Message.value_or(""));
  }
  return std::nullopt;
}

void SigningUpWithEmailManager::StartSignUpFlow(Callback<void(SignUpResult)> resultCallback,
                                                std::shared_ptr<const ISignUpWithEmailOptions> options) {
  // Each call gets a run with its own machine and model, so nothing typed or fetched in one run
  // reaches another.
  const auto run = StartRun(_runs);
  run->FlowModel->Options = options ? std::move(options) : std::make_shared<SignUpWithEmailOptions>(false);

  Run::Machine& machine = *run->StateMachine;
  LogTransitions(machine, SignUpWithEmailLogType::SignUpWithEmailFlow);
  _factory->Initialize(machine, run->FlowModel);

  machine.Configure(State::Idle).Permit(Trigger::SignUp, State::SignUpWithEmailWindowOpening);
  machine.Configure(State::SignUpWithEmailWindowOpening)
      .Permit(Trigger::RequestCurrentEmail, State::RequestingCurrentEmail);
  machine.Configure(State::RequestingCurrentEmail)
      .Permit(Trigger::GetEmailPasswordInput, State::EmailPasswordInput)
      .Permit(Trigger::HandleFailure, State::FailureHandling);
  // Closing the window cancels the run, which would otherwise wait in the input for good.
  machine.Configure(State::EmailPasswordInput)
      .Permit(Trigger::UpdateEmailPassword, State::UpdatingEmailPassword)
      .Permit(Trigger::HandleCancel, State::CancelHandling);
  // A rejected change has no way to FailureHandling from here: it returns to the input, and the
  // player can try again in the same window.
  machine.Configure(State::UpdatingEmailPassword)
      .Permit(Trigger::GetEmailPasswordInput, State::EmailPasswordInput)
      .Permit(Trigger::RequestNewEncryptedPassword, State::RequestingNewEncryptedPassword);
  machine.Configure(State::RequestingNewEncryptedPassword)
      .Permit(Trigger::HandleSuccess, State::SuccessHandling)
      .Permit(Trigger::HandleFailure, State::FailureHandling);
  // The handling states share one way out, and the state that the run leaves for Completion tells
  // how it ended.
  for (const SignUpWithEmailState state :
       {State::SuccessHandling, State::FailureHandling, State::CancelHandling, State::InterruptHandling}) {
    machine.Configure(state).Permit(Trigger::Complete, State::Completion);
  }
  AssignBehaviors(machine, *_factory,
                  {State::SignUpWithEmailWindowOpening, State::RequestingCurrentEmail, State::EmailPasswordInput,
                   State::UpdatingEmailPassword, State::RequestingNewEncryptedPassword, State::SuccessHandling,
                   State::FailureHandling, State::CancelHandling, State::InterruptHandling});
  // The entry callback is kept by the run's own machine, so it takes a plain pointer; a shared one
  // would make the run keep itself alive.
  Run* const current = run.get();
  machine.Configure(State::Completion)
      .OnEntry({this, [this, current, resultCallback](const Run::Machine::Transition& transition) {
                  Complete(*current, transition.Source, resultCallback);
                }});

  // This comes last because firing enters the first state, which needs the table, the behaviours
  // and the Completion callback in place.
  machine.Fire(Trigger::SignUp);
}

void SigningUpWithEmailManager::Complete(Run& run, SignUpWithEmailState source,
                                         const Callback<void(SignUpResult)>& resultCallback) {
  SignUpWithEmailFlowModel& model = *run.FlowModel;
  // Either controller may be missing: a player who cancels before the first submission never
  // caused the model's waiting indicator to be set. Both are dealt with before FinishRun gets the
  // caller's callback.
  if (model.WaitingController) model.WaitingController->Hide();
  if (model.SignUpWindowController) model.SignUpWindowController->Close();
  FinishRun(run, source, resultCallback);
}

std::shared_ptr<ISigningUpWithEmailStateBehaviorFactory::Behavior>
DefaultSigningUpWithEmailStateBehaviorFactory::CreateBehavior(SignUpWithEmailState state) {
  // Idle and Completion have no behaviour and end in the throw. A new step needs a case here as
  // well as a place in the list that StartSignUpFlow gives to AssignBehaviors.
  switch (state) {
    case State::SignUpWithEmailWindowOpening:
      return Create<SignUpWithEmailWindowOpeningStateBehavior>();
    case State::RequestingCurrentEmail:
      return Create<RequestingCurrentEmailStateBehavior>();
    case State::EmailPasswordInput:
      return Create<EmailPasswordInputStateBehavior>();
    case State::UpdatingEmailPassword:
      return Create<UpdatingEmailPasswordStateBehavior>();
    case State::RequestingNewEncryptedPassword:
      return Create<RequestingNewEncryptedPasswordStateBehavior>();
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

void SignUpWithEmailProxy::OnInitialize() {
  SignalSubscriber->Subscribe(this, &SignUpWithEmailProxy::RequestEncryptedPassword);
}

// The request is taken by value because the coroutine still has to own it after it suspends; a
// reference could outlive the signal.
Task<> SignUpWithEmailProxy::RequestEncryptedPassword(EncryptedPasswordRequest request) {
  // The plain password goes over the encrypted connection only, and the request's log text masks it.
  const auto reply = co_await PostRequest<EncryptedPasswordResponseDto>(
      "login", {{"login", request.Login}, {"password", request.Password}});
  auto response = HttpClient::ResponseFor<EncryptedPasswordResponse>(reply.Error);
  if (reply.Value) {
    // Both the call and the body's own result must be good, so a reply that arrives intact but
    // says false still counts as failed.
    response.Success = reply.Succeeded() && reply.Value->Success;
    response.UserId = reply.Value->UserId;
    response.UserName = reply.Value->UserName;
    response.EncryptedPassword = reply.Value->EncryptedPassword;
    response.Error = reply.Value->Error;
  }
  // Sent with or without a body, since the waiting state moves on only when a response arrives.
  SignalSender->Send(response);
}

namespace StateBehaviors {

Task<> SignUpWithEmailWindowOpeningStateBehavior::Open() {
  // The controller goes into the model before the trigger fires, as the next states fill the
  // window and report errors through it.
  FlowModel->SignUpWindowController = co_await _uiProvider->OpenSignUpWithEmailWindow();
  Fire(Trigger::RequestCurrentEmail);
}

void RequestingCurrentEmailStateBehavior::Enter() {
  // The handler has to be in place before the request goes out, or the answer could pass unheard.
  _signalSubscriber->Subscribe(_whileIn, this, &RequestingCurrentEmailStateBehavior::OnUserInfo);
  _signalSender->Send(UserInfoRequest{.UserId = _webAuthInfo->UserId});
  _waitingController = _uiProvider->GetWaitingController();
  _waitingController->Show();
}

void RequestingCurrentEmailStateBehavior::Exit() {
  if (_waitingController) _waitingController->Hide();
  // Ends the subscription made on entry, so a user record that arrives later cannot fire a trigger
  // from a state already left.
  _whileIn.Renew();
}

void RequestingCurrentEmailStateBehavior::OnUserInfo(const UserInfoResponse& response) {
  if (!response.Success || !response.UserInfo) {
    if (FlowModel->SignUpWindowController) FlowModel->SignUpWindowController->Close();
    return Fire(Trigger::HandleFailure);
  }
  // A record of another user is ignored and the state keeps waiting. The check above has to come
  // first, because it ensures that there is a UserInfo to read.
  if (response.UserInfo->UserId != _webAuthInfo->UserId) return;
  FlowModel->Username = response.UserInfo->Name;
  FlowModel->CurrentEmail = AccountRemoval::UsableEmail(response.UserInfo->Email);
  if (const auto& window = FlowModel->SignUpWindowController) {
    window->SetCurrentUsername(FlowModel->Username);
    window->SetCurrentEmail(FlowModel->CurrentEmail);
  }
  Fire(Trigger::GetEmailPasswordInput);
}

void EmailPasswordInputStateBehavior::Enter() {
  // The model and the window get the same object: the window calls it as ISignUpController, and
  // the later steps read the typed values from it. Both are set again when a rejected change leads
  // back here.
  FlowModel->SignUpController = this;
  if (FlowModel->SignUpWindowController) FlowModel->SignUpWindowController->SetSignUpController(this);
}

bool EmailPasswordInputStateBehavior::CheckIfEmailIsValid(const std::string& email) {
  return _emailValidator->IsValid(email);
}

bool EmailPasswordInputStateBehavior::CheckPasswordStrength(const std::string& password) {
  // Of the checker's outcome only the minimum requirement counts. Neither check moves the flow;
  // they just answer the window.
  return _passwordStrengthChecker->Check(password).MeetsMinRequirements;
}

void EmailPasswordInputStateBehavior::SignUp(std::string email, std::string password) {
  // The values are stored before the trigger fires, because entering the next state reads them
  // through the model.
  Email = std::move(email);
  Password = std::move(password);
  Fire(Trigger::UpdateEmailPassword);
}

void UpdatingEmailPasswordStateBehavior::Enter() {
  _signalSubscriber->Subscribe(_whileIn, this, &UpdatingEmailPasswordStateBehavior::OnModified);
  const EmailPasswordInputStateBehavior& input = *FlowModel->SignUpController;
  UserInfoModifyRequest request;
  // The address is sent only when it changes.
  if (!FlowModel->CurrentEmail || input.Email != *FlowModel->CurrentEmail) request.Email = input.Email;
  // The password goes out with each change, also when the address is the same and is left out of
  // the request.
  request.Password = input.Password;
  _signalSender->Send(request);
  // Kept in the model rather than in this behaviour, because after an accepted change the
  // indicator stays up through the next state and is hidden by a later step.
  FlowModel->WaitingController = _uiProvider->GetWaitingController();
  FlowModel->WaitingController->Show();
}

void UpdatingEmailPasswordStateBehavior::OnModified(const UserInfoModifyResponse& response) {
  if (response.Success) return Fire(Trigger::RequestNewEncryptedPassword);
  // The indicator blocks the screen, so it goes before the window shows the error and takes input
  // again.
  FlowModel->WaitingController->Hide();
  if (const auto& window = FlowModel->SignUpWindowController)
    window->ShowSignUpError(SignUpError(response).value_or(""));
  Fire(Trigger::GetEmailPasswordInput);
}

void RequestingNewEncryptedPasswordStateBehavior::Enter() {
  _signalSubscriber->Subscribe(_whileIn, this, &RequestingNewEncryptedPasswordStateBehavior::OnResponse);
  // Signs in under the name from the user's record, not the e-mail address, and with the password
  // just accepted, which is why this step follows the change.
  _signalSender->Send(
      EncryptedPasswordRequest{.Login = FlowModel->Username, .Password = FlowModel->SignUpController->Password});
}

void RequestingNewEncryptedPasswordStateBehavior::OnResponse(const EncryptedPasswordResponse& response) {
  // The change has been accepted by now, so a failure here concerns the credential alone; the run
  // still ends through FailureHandling.
  if (!response.Success) return Fire(Trigger::HandleFailure);
  // Sent before the trigger, which leads through SuccessHandling to Completion, so the new
  // credential is announced before the run is finished.
  _signalSender->Send(EncryptedPasswordUpdatedSignal{
      .UserId = response.UserId, .Username = response.UserName, .EncryptedPassword = response.EncryptedPassword});
  Fire(Trigger::HandleSuccess);
}

Task<> FailureHandlingStateBehavior::Open() {
  // Without a pop-up nobody has to confirm, so the run completes at once and the manager's
  // Complete hides the indicator.
  if (FlowModel->Options->SuppressResultPopup()) {
    Fire(Trigger::Complete);
    co_return;
  }
  if (FlowModel->WaitingController) FlowModel->WaitingController->Hide();
  // The run stays in this state until the dialog's button fires Complete.
  _dialog = co_await _uiProvider->OpenFailedResultDialog({this, [this] { Fire(Trigger::Complete); }}, "");
}

namespace Simulation {

Task<> UpdatingEmailPasswordSimStateBehavior::Update() {
  // Uses the model's indicator as the real step does, so it stays up through the next state until
  // Complete hides it.
  FlowModel->WaitingController = _uiProvider->GetWaitingController();
  FlowModel->WaitingController->Show();
  co_await Delay(3s);
  Fire(Trigger::RequestNewEncryptedPassword);
}

Task<> RequestingNewEncryptedPasswordSimStateBehavior::Request() {
  co_await Delay(3s);
  // No EncryptedPasswordUpdatedSignal is sent, so a simulated success announces no new credential.
  Fire(Trigger::HandleSuccess);
}

}  // namespace Simulation
}  // namespace StateBehaviors
}  // namespace CV::Framework::Users::SigningUpWithEmail
