#pragma once

#include <cstdint>

#include "platform/reactive/ReactiveProperty.h"

namespace Plumtide::Scenes::Onboarding {

/// The onboardings, as the rest of the game sees them.
class IOnboardingManager {
 public:
  virtual ~IOnboardingManager() = default;

  /// True while the town's, the Plaza's or Main Street's onboarding runs, which hold the HUD.
  virtual const ReactiveProperty<bool>& AnyInSequence() const = 0;
  /// Records the id for this player, and saves the record.
  virtual void NotifyOnboardingEventCompleted(std::int32_t eventId) = 0;
  /// Recorded, or owned by no onboarding.
  virtual bool CheckOnboardingCompleted(std::int32_t eventId) const = 0;
};

}  // namespace Plumtide::Scenes::Onboarding
