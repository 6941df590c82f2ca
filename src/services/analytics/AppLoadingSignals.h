#pragma once

// The marks on the road from the start of the game to a player who is signed in.

#include "services/analytics/AnalyticsSignals.h"

namespace Plumtide::Services::Analytics::Signals::AppLoading {

using CV::Framework::Analytics::SignalBus::Domain::EmptyAnalyticsSignal;

struct AppLoadingSplashScreenSignal : EmptyAnalyticsSignal {
  DESCRIBE_BASES(AppLoadingSplashScreenSignal, EmptyAnalyticsSignal)
};

struct AppLoadingPreloadingScreenSignal : EmptyAnalyticsSignal {
  DESCRIBE_BASES(AppLoadingPreloadingScreenSignal, EmptyAnalyticsSignal)
};

struct AppLoadingLoginScreenSignal : EmptyAnalyticsSignal {
  DESCRIBE_BASES(AppLoadingLoginScreenSignal, EmptyAnalyticsSignal)
};

struct AppLoadingLoggedInSignal : EmptyAnalyticsSignal {
  DESCRIBE_BASES(AppLoadingLoggedInSignal, EmptyAnalyticsSignal)
};

struct AppLoadingClubhouseScreenSignal : EmptyAnalyticsSignal {
  DESCRIBE_BASES(AppLoadingClubhouseScreenSignal, EmptyAnalyticsSignal)
};

}  // namespace Plumtide::Services::Analytics::Signals::AppLoading
