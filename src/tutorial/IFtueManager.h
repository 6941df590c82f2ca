#pragma once

#include "tutorial/FtueStage.h"

namespace Plumtide::Services::FTUE {

/// Runs the scripts of the tutorial's stages.
class IFtueManager {
 public:
  virtual ~IFtueManager() = default;

  /// Starts the stored stage from its beginning.
  virtual void StartFtueOnCurrentState() = 0;
  /// For a stage's script, when it is done.
  virtual void NotifyCurrentStageCompleted() = 0;
  /// For the round screen, after a scripted round, in place of the usual end of a round.
  virtual void LoadResultScreen(FtueStage ftueStage) = 0;
};

}  // namespace Plumtide::Services::FTUE
