#include "accounts/flows/removal/AccountRemovalManager.h"

#include "accounts/flows/removal/AccountRemovalStateBehaviors.h"
#include "platform/text/Strings.h"

namespace CV::Framework::Users::AccountRemoval {

using namespace StateBehaviors;
using State = AccountRemovalState;
using Trigger = AccountRemovalTrigger;

std::optional<std::string> UsableEmail(const std::string& email) {
  if (IsBlank(email) || EqualsIgnoreCase(email, "false")) return std::nullopt;
  return email;
}

namespace {

constexpr FlowTransition<AccountRemovalFlow> Transitions[] = {
    {State::Idle, Trigger::RequestConfirmation, State::ConfirmationRequest1},
    {State::Idle, Trigger::Cancel, State::Cancellation},
    {State::ConfirmationRequest1, Trigger::RequestConfirmation, State::ConfirmationRequest2},
    {State::ConfirmationRequest1, Trigger::Cancel, State::Cancellation},
    {State::ConfirmationRequest2, Trigger::RequestUserInfo, State::UserInfoRequest},
    {State::ConfirmationRequest2, Trigger::Cancel, State::Cancellation},
    {State::UserInfoRequest, Trigger::SignOutSso, State::SigningOutSso},
    {State::UserInfoRequest, Trigger::HandleFailure, State::Failure},
    {State::SigningOutSso, Trigger::MarkForRemoval, State::MarkingForRemoval},
    {State::SigningOutSso, Trigger::HandleFailure, State::Failure},
    {State::MarkingForRemoval, Trigger::HandleSuccess, State::Success},
    {State::MarkingForRemoval, Trigger::HandleFailure, State::Failure},
    {State::MarkingForRemoval, Trigger::Cancel, State::Cancellation},
    {State::Success, Trigger::Complete, State::Completion},
    {State::Failure, Trigger::Complete, State::Completion},
    {State::Cancellation, Trigger::Complete, State::Completion},
};

/// The indicator of the user-info step stays up through the sign-out, the cancel request and the result dialog.
void HideWaiting(AccountRemovalFlowModel& model) {
  if (model.WaitingController) model.WaitingController->Hide();
}

constexpr FlowDefinition<AccountRemovalFlow> Flow{
    .Transitions = Transitions, .First = Trigger::RequestConfirmation, .Close = &HideWaiting};

}  // namespace

void AccountRemovalManager::StartAccountRemovalFlow(Callback<void(RemovalResult)> resultCallback) {
  _runs.Start(Flow, *_factory, std::make_shared<AccountRemovalFlowModel>(), std::move(resultCallback));
}

std::shared_ptr<IAccountRemovalStateBehaviorFactory::Behavior>
DefaultAccountRemovalStateBehaviorFactory::CreateBehavior(AccountRemovalState state) {
  return CreateFrom<BehaviorOf<State::ConfirmationRequest1, Confirmation1StateBehavior>,
                    BehaviorOf<State::ConfirmationRequest2, Confirmation2StateBehavior>,
                    BehaviorOf<State::UserInfoRequest, UserInfoRequestStateBehavior>,
                    BehaviorOf<State::SigningOutSso, SigningOutSsoStateBehavior>,
                    BehaviorOf<State::MarkingForRemoval, MarkingForRemovalStateBehavior>,
                    BehaviorOf<State::Success, DeactivationSucceededStateBehavior>,
                    BehaviorOf<State::Failure, FailureStateBehavior>,
                    BehaviorOf<State::Cancellation, DeactivationCancelledStateBehavior>>(state);
}

}  // namespace CV::Framework::Users::AccountRemoval
