/*
 * Wires the onboardings into the game: it binds the manager and view factory, builds the trigger
 * checkers and registers the view types. The manager calls CreateTriggerCheckers whenever it
 * starts following triggers, so each call returns a new set.
 */
#include "tutorial/onboarding/OnboardingInstaller.h"

#include "platform/scene/ViewTypes.h"
#include "tutorial/onboarding/CatalogAndRewardsOnboardings.h"
#include "tutorial/onboarding/DistrictOnboardings.h"
#include "tutorial/onboarding/EarlyGameHint.h"
#include "tutorial/onboarding/OnboardingManager.h"
#include "tutorial/onboarding/Questionnaire.h"
#include "tutorial/onboarding/TownOnboarding.h"

namespace Plumtide::Scenes::Onboarding {

// The order matters: checkers subscribe in it. An onboarding left out of this list never starts,
// and after sign-in its id counts as completed, since no checker owns it.
std::vector<std::shared_ptr<OnboardingTriggerChecker>> CreateTriggerCheckers(Container& container) {
  return {container.Create<TownOnboardingTriggerChecker>(),
          container.Create<QuestionnaireTriggerChecker>(),
          container.Create<PlazaOnboardingTriggerChecker>(),
          container.Create<MainStreetOnboardingTriggerChecker>(),
          container.Create<CollectiblesOnboardingTriggerChecker>(),
          container.Create<ClubhouseRewardsOnboardingTriggerChecker>()};
}

// Records and saves the id first, then stops the checker from listening.
void CompleteOnboardingEvent(IOnboardingManager& manager, OnboardingTriggerChecker& checker) {
  manager.NotifyOnboardingEventCompleted(checker.OnboardingEventId());
  checker.Unsubscribe();
}

void InstallOnboarding(Container& container) {
  container.Bind<OnboardingManager>().NonLazy();
  container.Bind<OnboardingFactory>().NonLazy();
}

void RegisterOnboardingViews() {
  // The questionnaire has a checker above but no view type here.
  ViewTypes::Register<TownOnboardingView, PlazaOnboardingView, MainStreetOnboardingView,
                      CollectiblesCatalogOnboardingView, ClubhouseRewardsOnboardingView>();
  // The clubhouse HUD's template carries Devade's hint.
  ViewTypes::Register<EarlyGameHintController>();
}

}  // namespace Plumtide::Scenes::Onboarding
