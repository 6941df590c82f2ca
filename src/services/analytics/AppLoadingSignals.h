#pragma once

// The marks on the road from the start of the game to a player who is signed in.

#include "services/analytics/AnalyticsSignal.h"

namespace Plumtide::Engine::Tracking {

struct AppLoadingSplashScreenSignal : CV::Framework::Analytics::EmptyAnalyticsSignal {
  DESCRIBE_BASES(AppLoadingSplashScreenSignal, EmptyAnalyticsSignal)
};

struct AppLoadingPreloadingScreenSignal : CV::Framework::Analytics::EmptyAnalyticsSignal {
  DESCRIBE_BASES(AppLoadingPreloadingScreenSignal, EmptyAnalyticsSignal)
};

struct AppLoadingLoginScreenSignal : CV::Framework::Analytics::EmptyAnalyticsSignal {
  DESCRIBE_BASES(AppLoadingLoginScreenSignal, EmptyAnalyticsSignal)
};

struct AppLoadingLoggedInSignal : CV::Framework::Analytics::EmptyAnalyticsSignal {
  DESCRIBE_BASES(AppLoadingLoggedInSignal, EmptyAnalyticsSignal)
};

struct AppLoadingClubhouseScreenSignal : CV::Framework::Analytics::EmptyAnalyticsSignal {
  DESCRIBE_BASES(AppLoadingClubhouseScreenSignal, EmptyAnalyticsSignal)
};

}  // namespace Plumtide::Engine::Tracking
