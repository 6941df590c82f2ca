/*
 * Starts a district's onboarding on a change of app state or player level, if all its conditions
 * hold at that moment. Both subscriptions run the same check, which reads the current values
 * afresh, so the order of the changes does not matter.
 */
#include "tutorial/onboarding/SectionOnboardingTrigger.h"

namespace Plumtide::Scenes::Onboarding {

bool IsAffordableOrUnlocked(const Services::Clubhouse::PtdSectionEntity& section) {
  // A section without cost data counts as affordable, so true does not prove that it is built.
  if (*section.IsUnlocked() || !section.CostData()) return true;
  return Services::Inventory::InventoryServiceExtension::CanAffordAll(*section.CostData());
}

void SectionOnboardingTriggerChecker::OnSubscribe() {
  _appStateService->CurrentState().Subscribe(_subscriptions,
                                             [this](Services::AppStates::Domain::AppState) { CheckForTrigger(); });
  _profileModel->Level().Subscribe(_subscriptions, [this](std::int16_t) { CheckForTrigger(); });
}

void SectionOnboardingTriggerChecker::OnUnsubscribe() { _subscriptions.Renew(); }

void SectionOnboardingTriggerChecker::CheckForTrigger() {
  // Either source can fire while a view loads or a sequence plays; without this a second presenter
  // would replace the first.
  if (IsBusy()) return;
  const auto section = _clubHouseService->Model().FindSection(OnboardingSection());
  if (!section || *_appStateService->CurrentState() != Services::AppStates::Domain::AppState::Clubhouse) return;
  if (*_profileModel->Level() < section->Data()->LevelRequirement) return;
  // A player who cannot pay would be held in a sequence that cannot end; it comes once the price is there.
  if (!IsAffordableOrUnlocked(*section)) return;
  StartOnboarding();
}

}  // namespace Plumtide::Scenes::Onboarding
