#pragma once

#include <cstdint>
#include <vector>

#include "platform/reflection/Describe.h"

namespace Plumtide::Scenes::Onboarding {

/// The onboardings, by the ids that a player's record keeps.
namespace OnboardingEventIds {
inline constexpr std::int32_t CollectibleEventID = 1;
inline constexpr std::int32_t ClubhouseRewardsID = 2;
inline constexpr std::int32_t TownID = 3;
inline constexpr std::int32_t PlazaID = 4;
inline constexpr std::int32_t MainStreetID = 5;
/// The questionnaire's, which nothing records.
inline constexpr std::int32_t QuestionnaireID = -1;
}  // namespace OnboardingEventIds

namespace Domain {

/// The onboardings that a player has seen to their end, which the server keeps as a user config.
struct OnboardingSaveData {
  DESCRIBE(OnboardingSaveData, (), (OccuredOnboardingIds))

  bool Has(std::int32_t eventId) const;
  /// Keeps each id once, in the order of their first completion.
  void Add(std::int32_t eventId);

  std::vector<std::int32_t> OccuredOnboardingIds;
};

}  // namespace Domain

}  // namespace Plumtide::Scenes::Onboarding
