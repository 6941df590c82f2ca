/*
 * Deals a bingo card and works out what its daubs have won. Numbers are laid out column after
 * column, while sets of cells are bit masks.
 */
#include "server/game/BingoCard.h"

#include <numeric>

#include "platform/core/Random.h"

namespace Plumtide::Server {

using Scenes::Game::BallsPerColumn;
using Scenes::Game::CardSide;

BingoCard BingoCard::Deal() {
  BingoCard card;
  for (int column = 0; column < CardSide; ++column) {
    std::array<int, BallsPerColumn> numbers{};
    // Each column draws from its own run of numbers: with 15 balls per column, column 2 draws from
    // 31 to 45.
    std::iota(numbers.begin(), numbers.end(), column * BallsPerColumn + 1);
    Random::Shuffle(numbers);
    std::sort(numbers.begin(), numbers.begin() + CardSide);
    std::copy_n(numbers.begin(), CardSide, card.Numbers.begin() + column * CardSide);
  }
  return card;
}

std::optional<int> BingoCard::CellOf(int number) const {
  const auto found = std::ranges::find(Numbers, number);
  return found == Numbers.end() ? std::nullopt : std::optional(static_cast<int>(found - Numbers.begin()));
}

std::vector<int> BingoCard::UndaubedCells() const {
  std::vector<int> cells = Scenes::Game::ConvertBitMaskToIndexes(~Daubed);
  Random::Shuffle(cells);
  return cells;
}

std::vector<Placement> BingoCard::Score(const std::vector<Placement>& placements) {
  std::vector<Placement> scored;
  for (const Placement& placement : placements) {
    // The mask is remembered only once it is wholly daubed, or an unfinished placement could never
    // score later.
    if ((placement.Mask & ~Daubed) == 0 && ScoredMasks.insert(placement.Mask).second) scored.push_back(placement);
  }
  return scored;
}

}  // namespace Plumtide::Server
