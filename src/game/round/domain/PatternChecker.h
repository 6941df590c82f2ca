#pragma once

// Finds the round's patterns on a card, so that the screen can show them. Whether they count is up to the server.

#include <functional>
#include <memory>
#include <set>
#include <span>
#include <vector>

#include "game/round/domain/CardGeometry.h"
#include "game/round/domain/DaubState.h"
#include "game/round/domain/Pattern.h"

namespace Plumtide::Scenes::Game {

namespace Domain {
class Card;
}  // namespace Domain

/// One placement of a pattern.
struct PatternMatch {
  std::shared_ptr<const Domain::Pattern> Pattern;
  int Mask = 0;
};

namespace Utils::PatternChecker {

using Domain::Card;
using Domain::DaubState;
using Domain::Pattern;

using Filter = std::function<bool(const Pattern&)>;
/// The masks that have been claimed on a card already.
using OccurredMasks = std::set<int>;

/// Sets the patterns that all later searches use, in the order of their results.
void SetPatterns(std::vector<std::shared_ptr<const Pattern>> patterns);

int ConvertToBitMask(std::span<const DaubState> daubLayout);
int ConvertCardToBitMask(const Card& card);

/// For any list of pointers to cells that have a reactive `DaubState`, such as the screen's models of them.
template <class Cells>
  requires requires(const Cells& cells) { *(*cells.begin())->DaubState; }
int ConvertCardToBitMask(const Cells& cells) {
  int mask = 0;
  for (int index = 0; const auto& cell : cells) {
    if (*cell->DaubState == DaubState::Daubed) mask |= MaskOfCell(index);
    ++index;
  }
  return mask;
}

/// The placements that are wholly daubed and have not occurred.
std::vector<PatternMatch> FindPatterns(int cardBitMask, const Filter& filter, const OccurredMasks& occurred = {});
std::vector<PatternMatch> FindPatterns(std::span<const DaubState> daubLayout, const Filter& filter,
                                       const OccurredMasks& occurred = {});

template <class CardOrCells>
  requires requires(const CardOrCells& card) { ConvertCardToBitMask(card); }
std::vector<PatternMatch> FindPatterns(const CardOrCells& card, const Filter& filter,
                                       const OccurredMasks& occurred = {}) {
  return FindPatterns(ConvertCardToBitMask(card), filter, occurred);
}

/// The placements that cover the cell, whether or not they are daubed or have occurred.
std::vector<PatternMatch> FindPatternsContainingCell(int cellIndex, const Filter& filter);

using Game::ConvertBitMaskToIndexes;

}  // namespace Utils::PatternChecker
}  // namespace Plumtide::Scenes::Game
