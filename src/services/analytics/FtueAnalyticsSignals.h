#pragma once

// The steps of the tutorial. They are sent through IFtueService, which reports each step once.

#include <string>

#include "services/analytics/AnalyticsSignal.h"

namespace Plumtide::Engine::Tracking {

struct FtueStepAnalyticsSignal : CV::Framework::Analytics::AnalyticsSignal {
  DESCRIBE(FtueStepAnalyticsSignal, (CV::Framework::Analytics::AnalyticsSignal), (FtueSubType, FtueStepSubSubType))

  /// The stage's category.
  std::string FtueSubType;
  /// The step's identifier.
  std::string FtueStepSubSubType;
};

struct DefaultFtueStepAnalyticsSignal : FtueStepAnalyticsSignal {
  DESCRIBE_BASES(DefaultFtueStepAnalyticsSignal, FtueStepAnalyticsSignal)
};

struct FtueResultScreenEndAnalyticsSignal : FtueStepAnalyticsSignal {
  DESCRIBE(FtueResultScreenEndAnalyticsSignal, (FtueStepAnalyticsSignal), (HasSkipped))

  bool HasSkipped = false;
};

struct FtueSecondGameEndAnalyticsSignal : FtueStepAnalyticsSignal {
  DESCRIBE(FtueSecondGameEndAnalyticsSignal, (FtueStepAnalyticsSignal),
           (CorrectDaubCount, MissedCellsCount, HighlightCount, PowerUpsUsedCount, PlayerRank))

  int CorrectDaubCount = 0;
  int MissedCellsCount = 0;
  int HighlightCount = 0;
  int PowerUpsUsedCount = 0;
  int PlayerRank = 0;
};

/// The first mark of a start. Nothing raises it yet.
struct AppStartUpAnalyticsSignal : CV::Framework::Analytics::EmptyAnalyticsSignal {
  DESCRIBE_BASES(AppStartUpAnalyticsSignal, EmptyAnalyticsSignal)
};

}  // namespace Plumtide::Engine::Tracking
