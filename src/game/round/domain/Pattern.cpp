/*
 * Turns a shape's layout into bit masks by building its mask in the card's top-left corner and
 * shifting that to each other placement.
 */
#include "game/round/domain/Pattern.h"

#include "game/round/domain/CardGeometry.h"

namespace Plumtide::Scenes::Game::Domain {

const std::vector<int>& Pattern::BitMasks() const {
  if (!_bitMasks) _bitMasks = FindPlacements();
  return *_bitMasks;
}

std::vector<int> Pattern::FindPlacements() const {
  const int height = static_cast<int>(Layout.size());
  const int width = Layout.empty() ? 0 : static_cast<int>(Layout.front().size());
  if (width == 0 || width > CardSide || height > CardSide) return {};

  int topLeft = 0;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      // Width comes from the first row, so at() throws on a shorter one.
      if (Layout[row].at(column) == 1) topLeft |= MaskOfCell(CellAt(row, column));
    }
  }

  std::vector<int> masks;
  for (int right = 0; right + width <= CardSide; ++right) {
    // The shift moves the whole shape by one offset; the loop bounds keep it from running over the
    // card's edge.
    for (int down = 0; down + height <= CardSide; ++down) masks.push_back(topLeft << CellAt(down, right));
  }
  return masks;
}

}  // namespace Plumtide::Scenes::Game::Domain
