#include "accounts/flows/signup/SigningUpWithEmailManager.h"

#include "accounts/flows/signup/SigningUpWithEmailStateBehaviors.h"

namespace CV::Framework::Users::SigningUpWithEmail {

using namespace StateBehaviors;
using State = SignUpWithEmailState;
using Trigger = SignUpWithEmailTrigger;

namespace {

constexpr FlowTransition<SigningUpWithEmailFlow> Transitions[] = {
    {State::Idle, Trigger::SignUp, State::SignUpWithEmailWindowOpening},
    {State::SignUpWithEmailWindowOpening, Trigger::RequestCurrentEmail, State::RequestingCurrentEmail},
    {State::RequestingCurrentEmail, Trigger::GetEmailPasswordInput, State::EmailPasswordInput},
    {State::RequestingCurrentEmail, Trigger::HandleFailure, State::FailureHandling},
    {State::EmailPasswordInput, Trigger::UpdateEmailPassword, State::UpdatingEmailPassword},
    // Closing the window cancels the run, which would otherwise wait in the input for good.
    {State::EmailPasswordInput, Trigger::HandleCancel, State::CancelHandling},
    {State::UpdatingEmailPassword, Trigger::GetEmailPasswordInput, State::EmailPasswordInput},
    {State::UpdatingEmailPassword, Trigger::RequestNewEncryptedPassword, State::RequestingNewEncryptedPassword},
    {State::RequestingNewEncryptedPassword, Trigger::HandleSuccess, State::SuccessHandling},
    {State::RequestingNewEncryptedPassword, Trigger::HandleFailure, State::FailureHandling},
    {State::SuccessHandling, Trigger::Complete, State::Completion},
    {State::FailureHandling, Trigger::Complete, State::Completion},
    {State::CancelHandling, Trigger::Complete, State::Completion},
    {State::InterruptHandling, Trigger::Complete, State::Completion},
};

void HideWaitingAndCloseWindow(SignUpWithEmailFlowModel& model) {
  if (model.WaitingController) model.WaitingController->Hide();
  if (model.SignUpWindowController) model.SignUpWindowController->Close();
}

constexpr FlowDefinition<SigningUpWithEmailFlow> Flow{
    .Transitions = Transitions, .First = Trigger::SignUp, .Close = &HideWaitingAndCloseWindow};

}  // namespace

void SigningUpWithEmailManager::StartSignUpFlow(Callback<void(SignUpResult)> resultCallback,
                                                std::shared_ptr<const ISignUpWithEmailOptions> options) {
  auto model = std::make_shared<SignUpWithEmailFlowModel>();
  model->Options = options ? std::move(options) : std::make_shared<SignUpWithEmailOptions>(false);
  _runs.Start(Flow, *_factory, std::move(model), std::move(resultCallback));
}

std::shared_ptr<ISigningUpWithEmailStateBehaviorFactory::Behavior>
DefaultSigningUpWithEmailStateBehaviorFactory::CreateBehavior(SignUpWithEmailState state) {
  return CreateFrom<BehaviorOf<State::SignUpWithEmailWindowOpening, SignUpWithEmailWindowOpeningStateBehavior>,
                    BehaviorOf<State::RequestingCurrentEmail, RequestingCurrentEmailStateBehavior>,
                    BehaviorOf<State::EmailPasswordInput, EmailPasswordInputStateBehavior>,
                    BehaviorOf<State::UpdatingEmailPassword, UpdatingEmailPasswordStateBehavior>,
                    BehaviorOf<State::RequestingNewEncryptedPassword, RequestingNewEncryptedPasswordStateBehavior>,
                    BehaviorOf<State::SuccessHandling, SuccessHandlingStateBehavior>,
                    BehaviorOf<State::FailureHandling, FailureHandlingStateBehavior>,
                    BehaviorOf<State::CancelHandling, CancelHandlingStateBehavior>,
                    BehaviorOf<State::InterruptHandling, InterruptHandlingStateBehavior>>(state);
}

}  // namespace CV::Framework::Users::SigningUpWithEmail
