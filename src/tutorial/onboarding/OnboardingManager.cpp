/*
 * Follows sign-ins and the tutorial to decide when the onboardings' checkers listen. A loaded sync
 * either builds and subscribes the checkers at once or, with the tutorial unfinished, waits for
 * its completion signal to do so. The saved record decides which checkers subscribe, and their
 * sequence flags are folded into one property for the rest of the game.
 */
#include "tutorial/onboarding/OnboardingManager.h"

#include <algorithm>

#include "accounts/messages/LoginMessages.h"

using CV::Framework::Login::PlatformClient::Messages::Sync::LoadedSync;

namespace Plumtide::Scenes::Onboarding {

bool Domain::OnboardingSaveData::Has(std::int32_t eventId) const {
  return std::ranges::find(OccuredOnboardingIds, eventId) != OccuredOnboardingIds.end();
}

void Domain::OnboardingSaveData::Add(std::int32_t eventId) {
  // A repeated completion leaves the list unchanged.
  if (!Has(eventId)) OccuredOnboardingIds.push_back(eventId);
}

void OnboardingManager::NotifyOnboardingEventCompleted(std::int32_t eventId) {
  _saveConfig->Data().Add(eventId);
  _saveConfig->Save();
}

bool OnboardingManager::CheckOnboardingCompleted(std::int32_t eventId) const {
  if (_saveConfig->Data().Has(eventId)) return true;
  // Before the first sign-in nothing is known to own it; after it, an id that no checker owns has nothing to wait for.
  return _hasDiscovered && std::ranges::none_of(_onboardingTriggerCheckers, [eventId](const auto& checker) {
           return checker->OnboardingEventId() == eventId;
         });
}

void OnboardingManager::Initialize() { _messageSubscriber->Subscribe(this, &OnboardingManager::OnLoadedSync); }

void OnboardingManager::Dispose() {
  _waitingForTheTutorial.Renew();
  _messageSubscriber->Unsubscribe(this, &OnboardingManager::OnLoadedSync);
  UnsubscribeCheckers();
}

void OnboardingManager::Clear() { UnsubscribeCheckers(); }

void OnboardingManager::OnLoadedSync(const LoadedSync& /*sync*/) {
  if (!_ftueService->HasUnfinishedFtue()) return SubscribeAvailableTriggers();
  // Renewing first keeps a second sign-in during the tutorial from adding a second subscription.
  _waitingForTheTutorial.Renew();
  _signalSubscriber->Subscribe<Services::FTUE::FtueCompletedSignal>(_waitingForTheTutorial, this,
                                                                    &OnboardingManager::FtueServiceOnFtueCompleted);
}

void OnboardingManager::FtueServiceOnFtueCompleted() {
  // One completion is enough, so the wait ends before the checkers start.
  _waitingForTheTutorial.Renew();
  SubscribeAvailableTriggers();
}

void OnboardingManager::SubscribeAvailableTriggers() {
  // The old checkers must stop listening before the list is replaced, as afterwards nothing here
  // could reach them.
  UnsubscribeCheckers();
  _following.Renew();
  _onboardingTriggerCheckers = CreateTriggerCheckers(*_container);
  _hasDiscovered = true;

  // A copy, so each checker is judged by the same record even if subscribing one changes the saved
  // data.
  const Domain::OnboardingSaveData record = _saveConfig->Data();
  for (const auto& checker : _onboardingTriggerCheckers) {
    if (checker->IsAvailable(record)) checker->Subscribe();
  }
  for (const auto& checker : _onboardingTriggerCheckers) {
    checker->InSequence().Changed().Subscribe(_following, [this](bool) { RefreshAnyInSequence(); });
  }
  // A checker may have entered its sequence while subscribing, before its changes were followed,
  // so the flag is worked out once more here.
  RefreshAnyInSequence();
}

void OnboardingManager::UnsubscribeCheckers() {
  for (const auto& checker : _onboardingTriggerCheckers) {
    if (checker->IsSubscribed()) checker->Unsubscribe();
  }
}

void OnboardingManager::RefreshAnyInSequence() {
  // Recomputed from all checkers, because one leaving its sequence does not mean that no other is
  // in one. An empty list gives false.
  _anyInSequence =
      std::ranges::any_of(_onboardingTriggerCheckers, [](const auto& checker) { return *checker->InSequence(); });
}

}  // namespace Plumtide::Scenes::Onboarding
