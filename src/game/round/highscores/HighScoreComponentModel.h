#pragma once

#include "engine/views/PanelPresenter.h"
#include "game/round/domain/HighScoreEntry.h"
#include "platform/reactive/ReactiveDictionary.h"

namespace Plumtide::Scenes::Game {

using Domain::HighScoreEntry;

/// Who has won the round's bingo ranks so far.
class HighScoreComponentModel final : public Engine::Core::PanelModel {
 public:
  explicit HighScoreComponentModel(int amountOfShownPortraits = 3) : AmountOfShownPortraits(amountOfShownPortraits) {}

  /// Replaces an entry of the same rank.
  void AddBingo(int index, HighScoreEntry entry) { HighScores.Set(index, std::move(entry)); }

  /// By bingo rank.
  ReactiveDictionary<int, HighScoreEntry> HighScores;
  /// The slots of the strip.
  int AmountOfShownPortraits;
};

}  // namespace Plumtide::Scenes::Game
