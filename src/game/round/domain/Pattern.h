#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Plumtide::Scenes::Game::Domain {

/// A shape that scores in a game mode, wherever on the card it fits.
class Pattern {
 public:
  /// The mask of each placement: from the left, and within a column from the top. None for a shape that does not fit
  /// on a card. They are worked out at the first call, so the layout must not change after it.
  const std::vector<int>& BitMasks() const;

  /// By row, then by column. 1 marks a cell of the shape.
  std::vector<std::vector<std::uint8_t>> Layout;
  std::string Name;
  int Points = 0;
  /// It is won by calling bingo.
  bool IsCallable = false;
  /// An instant bingo may complete it.
  bool PossibleRandomBingo = false;
  /// With either of these it counts as a combo, without a call.
  bool ShouldAutoCall = false;
  bool ShouldAutoFind = false;

 private:
  std::vector<int> FindPlacements() const;

  mutable std::optional<std::vector<int>> _bitMasks;
};

}  // namespace Plumtide::Scenes::Game::Domain
