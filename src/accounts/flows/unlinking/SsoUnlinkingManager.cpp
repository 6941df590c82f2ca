#include "accounts/flows/unlinking/SsoUnlinkingManager.h"

#include <algorithm>

#include "accounts/flows/unlinking/SsoUnlinkingStateBehaviors.h"

namespace CV::Framework::Users::SsoUnlinking {

using namespace StateBehaviors;
using State = SsoUnlinkingState;
using Trigger = SsoUnlinkingTrigger;

namespace {

constexpr FlowTransition<SsoUnlinkingFlow> Transitions[] = {
    {State::Idle, Trigger::RequestConfirmation, State::ConfirmationRequest1},
    {State::ConfirmationRequest1, Trigger::RequestConfirmation, State::ConfirmationRequest2},
    {State::ConfirmationRequest1, Trigger::HandleCancel, State::CancelHandling},
    {State::ConfirmationRequest1, Trigger::HandleInterrupt, State::InterruptHandling},
    {State::ConfirmationRequest2, Trigger::SignUpWithEmail, State::SigningUpWithEmail},
    {State::ConfirmationRequest2, Trigger::HandleCancel, State::CancelHandling},
    {State::ConfirmationRequest2, Trigger::HandleInterrupt, State::InterruptHandling},
    {State::SigningUpWithEmail, Trigger::SignOutSso, State::SigningOutSso},
    {State::SigningUpWithEmail, Trigger::HandleCancel, State::CancelHandling},
    {State::SigningUpWithEmail, Trigger::HandleInterrupt, State::InterruptHandling},
    {State::SigningUpWithEmail, Trigger::HandleFailure, State::FailureHandling},
    {State::SigningOutSso, Trigger::UnlinkSso, State::UnlinkingSso},
    {State::SigningOutSso, Trigger::HandleFailure, State::FailureHandling},
    // Each provider's request enters the state again.
    {State::UnlinkingSso, Trigger::UnlinkSso, State::UnlinkingSso},
    {State::UnlinkingSso, Trigger::HandleSuccess, State::SuccessHandling},
    {State::UnlinkingSso, Trigger::HandleFailure, State::FailureHandling},
    {State::SuccessHandling, Trigger::Complete, State::Completion},
    {State::FailureHandling, Trigger::Complete, State::Completion},
    {State::CancelHandling, Trigger::Complete, State::Completion},
    {State::InterruptHandling, Trigger::Complete, State::Completion},
};

constexpr FlowDefinition<SsoUnlinkingFlow> Flow{.Transitions = Transitions, .First = Trigger::RequestConfirmation};

}  // namespace

void SsoUnlinkingManager::StartSsoUnlinkingFlow(std::vector<SsoProvider> providers,
                                                Callback<void(UnlinkingResult)> resultCallback) {
  auto model = std::make_shared<SsoUnlinkingFlowModel>();
  for (const SsoProvider provider : providers) {
    if (std::ranges::find(model->Providers, provider) == model->Providers.end()) model->Providers.push_back(provider);
  }
  _runs.Start(Flow, *_factory, std::move(model), std::move(resultCallback));
}

std::shared_ptr<ISsoUnlinkingStateBehaviorFactory::Behavior> DefaultSsoUnlinkingStateBehaviorFactory::CreateBehavior(
    SsoUnlinkingState state) {
  return CreateFrom<BehaviorOf<State::ConfirmationRequest1, Confirmation1StateBehavior>,
                    BehaviorOf<State::ConfirmationRequest2, Confirmation2StateBehavior>,
                    BehaviorOf<State::SigningUpWithEmail, SigningUpWithEmailStateBehavior>,
                    BehaviorOf<State::SigningOutSso, SignOutSsoStateBehavior>,
                    BehaviorOf<State::UnlinkingSso, UnlinkingSsoStateBehavior>,
                    BehaviorOf<State::SuccessHandling, SuccessHandlingStateBehavior>,
                    BehaviorOf<State::FailureHandling, FailureHandlingStateBehavior>,
                    BehaviorOf<State::CancelHandling, CancelHandlingStateBehavior>,
                    BehaviorOf<State::InterruptHandling, InterruptHandlingStateBehavior>>(state);
}

}  // namespace CV::Framework::Users::SsoUnlinking
