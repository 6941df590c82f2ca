/*
 * Finds a card's cells by index and copies daub states into them.
 */
#include "game/round/domain/Card.h"

namespace Plumtide::Scenes::Game::Domain {

std::shared_ptr<CardCell> Card::GetCell(int index) const {
  return index >= 0 && index < CellCount() ? Cells[index] : nullptr;
}

void Card::UpdateCardDaubState(std::span<const DaubState> daubStates) {
  // Cells beyond the given states keep theirs; a surplus state would throw.
  for (std::size_t i = 0; i < daubStates.size(); ++i) Cells.at(i)->UpdateDaubState(daubStates[i]);
}

}  // namespace Plumtide::Scenes::Game::Domain
