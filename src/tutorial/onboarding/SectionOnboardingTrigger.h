#pragma once

#include "app/states/IAppStateService.h"
#include "clubhouse/sections/IClubHouseService.h"
#include "profile/player/IPTDProfileModel.h"
#include "tutorial/onboarding/OnboardingTriggerChecker.h"

namespace Plumtide::Scenes::Onboarding {

/// Whether the player can build the section now, or has built it already.
bool IsAffordableOrUnlocked(const Services::Clubhouse::PtdSectionEntity& section);

/// The trigger of an onboarding that opens a district of the town: in the clubhouse, once the player has the level
/// that the district asks for and can pay for it. It checks again on every change of the scene and of the level.
class SectionOnboardingTriggerChecker : public OnboardingTriggerChecker {
 protected:
  /// The district whose unlocking the onboarding shows.
  virtual int OnboardingSection() const = 0;
  /// Loads the onboarding's view and plays it.
  virtual void StartOnboarding() = 0;

 private:
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void CheckForTrigger();

  Inject<Services::AppStates::IAppStateService> _appStateService;
  Inject<Services::Clubhouse::IClubHouseService> _clubHouseService;
  Inject<IPTDProfileModel> _profileModel;
  Scope _subscriptions{this};
};

}  // namespace Plumtide::Scenes::Onboarding
