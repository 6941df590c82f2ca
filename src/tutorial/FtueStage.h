#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/reflection/Describe.h"

namespace Plumtide::Services::FTUE {

/// The stages of the first-time tutorial, in the order of play. Their numbers are stored, and their names are sent.
enum class FtueStage {
  IntroScene = 0,
  EstablishingScene = 1,
  FirstCoreGame = 2,
  SectionUnlocking = 3,
  CardSelection = 4,
  SecondGame = 5,
  Catalog = 6,
  Missions = 9,
  NameSelection = 7,
  Completed = 8,
};
DESCRIBE_ENUM(FtueStage, IntroScene, EstablishingScene, FirstCoreGame, SectionUnlocking, CardSelection, SecondGame,
              Catalog, Missions, NameSelection, Completed)

namespace Domain {

/// A player's progress, which the server keeps as a user config.
struct FtueSaveData {
  DESCRIBE(FtueSaveData, (), (FtueStage, NotifiedFtueEvents))

  /// The stage that is still to be finished. Nothing before the tutorial has started.
  std::optional<FTUE::FtueStage> FtueStage;
  /// The steps whose analytics have been sent, each once.
  std::vector<std::string> NotifiedFtueEvents;
};

}  // namespace Domain

}  // namespace Plumtide::Services::FTUE
