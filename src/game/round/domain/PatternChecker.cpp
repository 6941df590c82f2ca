/*
 * Searches the placements of the round's patterns with bit masks, one bit per cell. The searches
 * share one loop over the patterns set by SetPatterns and differ in the test they put to each
 * mask. Until patterns are set, they find nothing.
 */
#include "game/round/domain/PatternChecker.h"

#include "game/round/domain/Card.h"

namespace Plumtide::Scenes::Game::Utils::PatternChecker {
namespace {

std::vector<std::shared_ptr<const Pattern>> roundPatterns;

template <class MaskTest>
std::vector<PatternMatch> FindPlacements(const Filter& filter, const MaskTest& accepts) {
  std::vector<PatternMatch> matches;
  for (const auto& pattern : roundPatterns) {
    if (!filter(*pattern)) continue;
    for (const int mask : pattern->BitMasks()) {
      if (accepts(mask)) matches.push_back({pattern, mask});
    }
  }
  return matches;
}

}  // namespace

void SetPatterns(std::vector<std::shared_ptr<const Pattern>> patterns) { roundPatterns = std::move(patterns); }

int ConvertToBitMask(std::span<const DaubState> daubLayout) {
  int mask = 0;
  for (int cell = 0; cell < std::ssize(daubLayout); ++cell) {
    // A false daub leaves its bit clear, just like an undaubed cell.
    if (daubLayout[cell] == DaubState::Daubed) mask |= MaskOfCell(cell);
  }
  return mask;
}

int ConvertCardToBitMask(const Card& card) { return ConvertCardToBitMask(card.Cells); }

std::vector<PatternMatch> FindPatterns(int cardBitMask, const Filter& filter, const OccurredMasks& occurred) {
  // Cells of the placement that the card lacks must come to none: 0110 on a card of 0111 leaves 0
  // and matches, on 0101 it leaves 0010 and does not. Occurred masks are compared without the
  // pattern's name.
  return FindPlacements(filter, [&](int mask) { return (mask & ~cardBitMask) == 0 && !occurred.contains(mask); });
}

std::vector<PatternMatch> FindPatterns(std::span<const DaubState> daubLayout, const Filter& filter,
                                       const OccurredMasks& occurred) {
  return FindPatterns(ConvertToBitMask(daubLayout), filter, occurred);
}

std::vector<PatternMatch> FindPatternsContainingCell(int cellIndex, const Filter& filter) {
  return FindPlacements(filter, [&](int mask) { return (mask & MaskOfCell(cellIndex)) != 0; });
}

}  // namespace Plumtide::Scenes::Game::Utils::PatternChecker
