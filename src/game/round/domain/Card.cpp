#include "game/round/domain/Card.h"

#include "framework/core/logging/PTDLogType.h"

namespace Plumtide::Scenes::Game {

std::shared_ptr<CardCell> Card::GetCell(int index) const {
  return index >= 0 && index < CellCount() ? Cells[index] : nullptr;
}

void Card::UpdateCardDaubState(std::span<const DaubState> daubStates) {
  if (daubStates.size() > Cells.size()) {
    CVLog::LogError(PTDLogType::Game, "Got {0} daub states for a card of {1} cells", daubStates.size(), Cells.size());
    daubStates = daubStates.first(Cells.size());
  }
  for (std::size_t i = 0; i < daubStates.size(); ++i) Cells[i]->UpdateDaubState(daubStates[i]);
}

}  // namespace Plumtide::Scenes::Game
