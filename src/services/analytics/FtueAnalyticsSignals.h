#pragma once

// The steps of the tutorial. They are sent through IFtueService, which reports each step once.

#include <string>

#include "services/analytics/AnalyticsSignals.h"

namespace Plumtide::Engine::Tracking::Signals::Milestone::FTUE {

using CV::Framework::Analytics::SignalBus::Domain::AnalyticsSignal;
using CV::Framework::Analytics::SignalBus::Domain::EmptyAnalyticsSignal;

struct FtueStepAnalyticsSignal : AnalyticsSignal {
  DESCRIBE(FtueStepAnalyticsSignal, (AnalyticsSignal), (FtueSubType, FtueStepSubSubType))

  /// The stage's category.
  std::string FtueSubType;
  /// The step's identifier.
  std::string FtueStepSubSubType;
};

struct DefaultFtueStepAnalyticsSignal : FtueStepAnalyticsSignal {
  DESCRIBE_BASES(DefaultFtueStepAnalyticsSignal, FtueStepAnalyticsSignal)
};

/// The first mark of a start. Nothing raises it yet.
struct AppStartUpAnalyticsSignal : EmptyAnalyticsSignal {
  DESCRIBE_BASES(AppStartUpAnalyticsSignal, EmptyAnalyticsSignal)
};

}  // namespace Plumtide::Engine::Tracking::Signals::Milestone::FTUE

namespace Plumtide::Engine::Tracking::Signals::Milestone::FTUE::ResultScreen {

struct FtueResultScreenEndAnalyticsSignal : FtueStepAnalyticsSignal {
  DESCRIBE(FtueResultScreenEndAnalyticsSignal, (FtueStepAnalyticsSignal), (HasSkipped))

  bool HasSkipped = false;
};

}  // namespace Plumtide::Engine::Tracking::Signals::Milestone::FTUE::ResultScreen

namespace Plumtide::Engine::Tracking::Signals::Milestone::FTUE::Game {

struct FtueSecondGameEndAnalyticsSignal : FtueStepAnalyticsSignal {
  DESCRIBE(FtueSecondGameEndAnalyticsSignal, (FtueStepAnalyticsSignal),
           (CorrectDaubCount, MissedCellsCount, HighlightCount, PowerUpsUsedCount, PlayerRank))

  int CorrectDaubCount = 0;
  int MissedCellsCount = 0;
  int HighlightCount = 0;
  int PowerUpsUsedCount = 0;
  int PlayerRank = 0;
};

}  // namespace Plumtide::Engine::Tracking::Signals::Milestone::FTUE::Game
