/*
 * Keeps the lifecycle of one checker. The subscription flag tells StartSequence whether a loaded
 * view is still wanted, and the one owned presenter stands for the running sequence, disposed
 * whenever it is replaced or stopped.
 */
#include "tutorial/onboarding/OnboardingTriggerChecker.h"

namespace Plumtide::Scenes::Onboarding {

bool OnboardingTriggerChecker::IsAvailable(const Domain::OnboardingSaveData& saveData) const {
  return !saveData.Has(OnboardingEventId());
}

void OnboardingTriggerChecker::Subscribe() {
  // Raised before the hook, since a sequence started from inside it is dropped if the flag is down
  // once its view has loaded.
  _isSubscribed = true;
  OnSubscribe();
}

void OnboardingTriggerChecker::Unsubscribe() {
  OnUnsubscribe();
  if (const auto presenter = std::exchange(_onboardingPresenter, nullptr)) presenter->Dispose();
  _isSubscribed = false;
  _inSequence = false;
}

void OnboardingTriggerChecker::StopSequence() {
  if (const auto presenter = std::exchange(_onboardingPresenter, nullptr)) presenter->Dispose();
  _inSequence = false;
}

void OnboardingTriggerChecker::KeepPresenter(std::shared_ptr<IDisposable> presenter, bool holdsTheHud) {
  if (holdsTheHud) _inSequence = true;
  if (const auto previous = std::exchange(_onboardingPresenter, std::move(presenter))) previous->Dispose();
}

}  // namespace Plumtide::Scenes::Onboarding
