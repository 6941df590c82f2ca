#pragma once

namespace Plumtide::Services::FTUE {

/// What the tutorial's scripted round is besides a round service, as the round's screen asks for it.
class IFtueGameService {
 public:
  virtual ~IFtueGameService() = default;

  /// The first round, whose screen sends no game-starting signal after its start overlay.
  virtual bool IsFirstGame() const = 0;
};

}  // namespace Plumtide::Services::FTUE
