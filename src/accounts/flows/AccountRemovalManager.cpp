/*
 * Builds and finishes the runs of the removal flow, and makes the behaviours for their states.
 * StartAccountRemovalFlow creates a run, lays out its transitions, attaches the behaviours and
 * fires the first trigger, after which the behaviours drive it. Complete is called when the
 * machine enters Completion and is the one place where a run ends.
 */
#include "accounts/flows/AccountRemovalManager.h"

#include <stdexcept>

#include "accounts/flows/AccountRemovalStateBehaviors.h"
#include "platform/text/Strings.h"

namespace CV::Framework::Users::AccountRemoval {

using namespace StateBehaviors;
using State = AccountRemovalState;
using Trigger = AccountRemovalTrigger;

namespace {

constexpr auto Flow = AccountRemovalLogType::AccountRemovalFlow;

}  // namespace

std::optional<std::string> UsableEmail(const std::string& email) {
  // So " " and "FALSE" both give none, and the caller need not know how the server writes a
  // missing address.
  if (IsBlank(email) || EqualsIgnoreCase(email, "false")) return std::nullopt;
  return email;
}

void AccountRemovalManager::StartAccountRemovalFlow(Callback<void(RemovalResult)> resultCallback) {
  const auto run = StartRun(_runs);

  Run::Machine& machine = *run->StateMachine;
  LogTransitions(machine, Flow);
  // Observers see the manager's property and never the machine, so each transition has to be
  // copied over.
  machine.Transitioned.Subscribe(
      this, [this](const Run::Machine::Transition& transition) { _state = transition.Destination; });
  // Gives the factory this run's machine and model before AssignBehaviors asks it for behaviours
  // that work on them.
  _factory->Initialize(machine, run->FlowModel);

  machine.Configure(State::Idle)
      .Permit(Trigger::RequestConfirmation, State::ConfirmationRequest1)
      .Permit(Trigger::Cancel, State::Cancellation);
  machine.Configure(State::ConfirmationRequest1)
      .Permit(Trigger::RequestConfirmation, State::ConfirmationRequest2)
      .Permit(Trigger::Cancel, State::Cancellation);
  machine.Configure(State::ConfirmationRequest2)
      .Permit(Trigger::RequestUserInfo, State::UserInfoRequest)
      .Permit(Trigger::Cancel, State::Cancellation);
  // The point after which the player can no longer back out by refusing: only success or failure
  // leads on from here.
  machine.Configure(State::UserInfoRequest)
      .Permit(Trigger::SignOutSso, State::SigningOutSso)
      .Permit(Trigger::HandleFailure, State::Failure);
  machine.Configure(State::SigningOutSso)
      .Permit(Trigger::MarkForRemoval, State::MarkingForRemoval)
      .Permit(Trigger::HandleFailure, State::Failure);
  machine.Configure(State::MarkingForRemoval)
      .Permit(Trigger::HandleSuccess, State::Success)
      .Permit(Trigger::HandleFailure, State::Failure)
      .Permit(Trigger::Cancel, State::Cancellation);
  for (const AccountRemovalState state : {State::Success, State::Failure, State::Cancellation}) {
    machine.Configure(state).Permit(Trigger::Complete, State::Completion);
  }
  AssignBehaviors(
      machine, *_factory,
      {State::ConfirmationRequest1, State::ConfirmationRequest2, State::UserInfoRequest, State::SigningOutSso,
       State::MarkingForRemoval, State::Success, State::Failure, State::Cancellation});
  // The handler lives inside the run's own machine, so it must not own the run; _runs does that.
  Run* const current = run.get();
  machine.Configure(State::Completion)
      .OnEntry({this, [this, current, resultCallback](const Run::Machine::Transition& transition) {
                  Complete(*current, transition.Source, resultCallback);
                }});

  // Must stay the last step, as it opens the first dialog on a machine that has to be fully
  // configured.
  machine.Fire(Trigger::RequestConfirmation);
}

void AccountRemovalManager::Complete(Run& run, AccountRemovalState source,
                                     const Callback<void(RemovalResult)>& resultCallback) {
  // Null when the player refused a confirmation, since the window is first made in
  // UserInfoRequest.
  if (run.FlowModel->WaitingController) run.FlowModel->WaitingController->Hide();
  FinishRun(run, source, resultCallback);
  // Comes after FinishRun, so the property reads Completion until the run has been dealt with.
  _state = State::Idle;
}

std::shared_ptr<IAccountRemovalStateBehaviorFactory::Behavior>
DefaultAccountRemovalStateBehaviorFactory::CreateBehavior(AccountRemovalState state) {
  switch (state) {
    case State::ConfirmationRequest1:
      return Create<Confirmation1StateBehavior>();
    case State::ConfirmationRequest2:
      return Create<Confirmation2StateBehavior>();
    case State::UserInfoRequest:
      return Create<UserInfoRequestStateBehavior>();
    case State::SigningOutSso:
      return Create<SigningOutSsoStateBehavior>();
    case State::MarkingForRemoval:
      return Create<MarkingForRemovalStateBehavior>();
    case State::Success:
      return Create<DeactivationSucceededStateBehavior>();
    case State::Failure:
      return Create<FailureStateBehavior>();
    case State::Cancellation:
      return Create<DeactivationCancelledStateBehavior>();
    default:
      // Reached for Idle and Completion, which the manager handles without a behaviour.
      throw std::out_of_range("state");
  }
}

}  // namespace CV::Framework::Users::AccountRemoval
