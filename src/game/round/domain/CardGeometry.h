#pragma once

// A card's cells are numbered down each column in turn, from B to O. A mask has bit k set for cell k.

#include <vector>

namespace Plumtide::Scenes::Game {

inline constexpr int CardSide = 5;
inline constexpr int CellsPerCard = CardSide * CardSide;
inline constexpr int BallsPerColumn = 15;
inline constexpr int BallCount = CardSide * BallsPerColumn;

constexpr int CellAt(int row, int column) { return CardSide * column + row; }
constexpr int RowOfCell(int cell) { return cell % CardSide; }
constexpr int ColumnOfCell(int cell) { return cell / CardSide; }
/// Balls are numbered from 1.
constexpr int ColumnOfBall(int ball) { return (ball - 1) / BallsPerColumn; }

/// 0 for an index that is not on the card.
constexpr int MaskOfCell(int cell) { return cell >= 0 && cell < CellsPerCard ? 1 << cell : 0; }

/// The cells of a mask, in ascending order.
inline std::vector<int> ConvertBitMaskToIndexes(int bitMask) {
  std::vector<int> cells;
  for (int cell = 0; cell < CellsPerCard; ++cell) {
    if ((bitMask & MaskOfCell(cell)) != 0) cells.push_back(cell);
  }
  return cells;
}

}  // namespace Plumtide::Scenes::Game
