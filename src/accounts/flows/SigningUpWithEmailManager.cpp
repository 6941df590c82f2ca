/*
 * Runs the e-mail sign-up as a state machine, with one run for each call of StartSignUpFlow. The
 * manager wires the permitted moves, while the behaviors made by the factory do the work of the
 * states and fire the triggers that lead on. They share data through the run's FlowModel. Success,
 * failure and cancelling each pass through a handling state to Completion, whose entry action
 * closes the windows and finishes the run.
 */
#include "accounts/flows/SigningUpWithEmailManager.h"

#include <stdexcept>

#include "accounts/flows/SigningUpWithEmailStateBehaviors.h"

namespace CV::Framework::Users::SigningUpWithEmail {

using namespace StateBehaviors;
using State = SignUpWithEmailState;
using Trigger = SignUpWithEmailTrigger;

void SigningUpWithEmailManager::StartSignUpFlow(Callback<void(SignUpResult)> resultCallback,
                                                std::shared_ptr<const ISignUpWithEmailOptions> options) {
  const auto run = StartRun(_runs);
  // A null argument becomes options built with false, so Options is set in either case.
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
  // The way back to EmailPasswordInput lets one run take the input more than once before it asks
  // for the new password.
  machine.Configure(State::UpdatingEmailPassword)
      .Permit(Trigger::GetEmailPasswordInput, State::EmailPasswordInput)
      .Permit(Trigger::RequestNewEncryptedPassword, State::RequestingNewEncryptedPassword);
  machine.Configure(State::RequestingNewEncryptedPassword)
      .Permit(Trigger::HandleSuccess, State::SuccessHandling)
      .Permit(Trigger::HandleFailure, State::FailureHandling);
  // Only these states lead to Completion, so the source of that last transition tells how the run
  // ended: FailureHandling as source means a failed sign-up.
  for (const SignUpWithEmailState state :
       {State::SuccessHandling, State::FailureHandling, State::CancelHandling, State::InterruptHandling}) {
    machine.Configure(state).Permit(Trigger::Complete, State::Completion);
  }
  AssignBehaviors(machine, *_factory,
                  {State::SignUpWithEmailWindowOpening, State::RequestingCurrentEmail, State::EmailPasswordInput,
                   State::UpdatingEmailPassword, State::RequestingNewEncryptedPassword, State::SuccessHandling,
                   State::FailureHandling, State::CancelHandling, State::InterruptHandling});
  // The run's own machine stores this lambda, so a captured shared pointer would make the run keep
  // itself alive. The plain pointer avoids that cycle.
  Run* const current = run.get();
  machine.Configure(State::Completion)
      .OnEntry({this, [this, current, resultCallback](const Run::Machine::Transition& transition) {
                  Complete(*current, transition.Source, resultCallback);
                }});

  // Fired last, since the states it leads to need their permits and behaviors in place.
  machine.Fire(Trigger::SignUp);
}

void SigningUpWithEmailManager::Complete(Run& run, SignUpWithEmailState source,
                                         const Callback<void(SignUpResult)>& resultCallback) {
  SignUpWithEmailFlowModel& model = *run.FlowModel;
  // A run can end before a state has set these controllers, hence the null tests. Both are dealt
  // with ahead of FinishRun, so the windows are told to go before the result is handed on.
  if (model.WaitingController) model.WaitingController->Hide();
  if (model.SignUpWindowController) model.SignUpWindowController->Close();
  FinishRun(run, source, resultCallback);
}

std::shared_ptr<ISigningUpWithEmailStateBehaviorFactory::Behavior>
DefaultSigningUpWithEmailStateBehaviorFactory::CreateBehavior(SignUpWithEmailState state) {
  // The cases match the states listed for AssignBehaviors. Idle and Completion have no behavior
  // and reach the throw, and a state added to that list needs a case here too.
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

}  // namespace CV::Framework::Users::SigningUpWithEmail
