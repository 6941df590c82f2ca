/*
 * Builds and starts the state machine that leads a run from the confirmations to the unlinking of
 * each provider, and creates the behaviors for its states. StartSsoUnlinkingFlow sets up
 * everything before it fires the first trigger; from then on the behaviors drive the run by firing
 * triggers of their own. Complete ends it when the machine enters Completion.
 */
#include "accounts/flows/SsoUnlinkingManager.h"

#include <algorithm>
#include <stdexcept>

#include "accounts/flows/SsoUnlinkingStateBehaviors.h"

namespace CV::Framework::Users::SsoUnlinking {

using namespace StateBehaviors;
using State = SsoUnlinkingState;
using Trigger = SsoUnlinkingTrigger;

namespace {

constexpr auto Flow = SsoUnlinkingLogType::SsoUnlinkingFlow;

}  // namespace

void SsoUnlinkingManager::StartSsoUnlinkingFlow(std::vector<SsoProvider> providers,
                                                Callback<void(UnlinkingResult)> resultCallback) {
  const auto run = StartRun(_runs);
  // The list is used as a queue later, so order counts and each provider may appear once:
  // Facebook, Facebook, Apple becomes Facebook, Apple.
  for (const SsoProvider provider : providers) {
    if (std::ranges::find(run->FlowModel->Providers, provider) == run->FlowModel->Providers.end()) {
      run->FlowModel->Providers.push_back(provider);
    }
  }

  Run::Machine& machine = *run->StateMachine;
  LogTransitions(machine, Flow);
  // Subscribed before the first trigger, so that State() also shows the move out of Idle.
  machine.Transitioned.Subscribe(
      this, [this](const Run::Machine::Transition& transition) { _state = transition.Destination; });
  _factory->Initialize(machine, run->FlowModel);

  machine.Configure(State::Idle).Permit(Trigger::RequestConfirmation, State::ConfirmationRequest1);
  machine.Configure(State::ConfirmationRequest1)
      .Permit(Trigger::RequestConfirmation, State::ConfirmationRequest2)
      .Permit(Trigger::HandleCancel, State::CancelHandling)
      .Permit(Trigger::HandleInterrupt, State::InterruptHandling);
  machine.Configure(State::ConfirmationRequest2)
      .Permit(Trigger::SignUpWithEmail, State::SigningUpWithEmail)
      .Permit(Trigger::HandleCancel, State::CancelHandling)
      .Permit(Trigger::HandleInterrupt, State::InterruptHandling);
  // A sign-up that fails, is cancelled or is interrupted ends the run here, before any provider is
  // signed out. The account thus keeps its old sign-in unless the new one exists.
  machine.Configure(State::SigningUpWithEmail)
      .Permit(Trigger::SignOutSso, State::SigningOutSso)
      .Permit(Trigger::HandleCancel, State::CancelHandling)
      .Permit(Trigger::HandleInterrupt, State::InterruptHandling)
      .Permit(Trigger::HandleFailure, State::FailureHandling);
  machine.Configure(State::SigningOutSso)
      .Permit(Trigger::UnlinkSso, State::UnlinkingSso)
      .Permit(Trigger::HandleFailure, State::FailureHandling);
  // The state may follow itself, once for each further provider. A plain Permit would describe a
  // move to another state, without this repeat.
  machine.Configure(State::UnlinkingSso)
      .PermitReentry(Trigger::UnlinkSso)
      .Permit(Trigger::HandleSuccess, State::SuccessHandling)
      .Permit(Trigger::HandleFailure, State::FailureHandling);
  // Each outcome has its own state before Completion, which lets the entry action below read the
  // result from transition.Source.
  for (const SsoUnlinkingState state :
       {State::SuccessHandling, State::FailureHandling, State::CancelHandling, State::InterruptHandling}) {
    machine.Configure(state).Permit(Trigger::Complete, State::Completion);
  }
  AssignBehaviors(machine, *_factory,
                  {State::ConfirmationRequest1, State::ConfirmationRequest2, State::SigningUpWithEmail,
                   State::SigningOutSso, State::UnlinkingSso, State::SuccessHandling, State::FailureHandling,
                   State::CancelHandling, State::InterruptHandling});
  // The machine that stores the handler belongs to the run, so the handler must not own the run in
  // turn.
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
  // Comes after FinishRun, and is needed because the machine itself has no way back to Idle.
  _state = State::Idle;
}

std::shared_ptr<ISsoUnlinkingStateBehaviorFactory::Behavior> DefaultSsoUnlinkingStateBehaviorFactory::CreateBehavior(
    SsoUnlinkingState state) {
  // Must cover the states passed to AssignBehaviors. Completion is left out there, as its entry
  // action is the lambda that calls Complete.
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

}  // namespace CV::Framework::Users::SsoUnlinking
