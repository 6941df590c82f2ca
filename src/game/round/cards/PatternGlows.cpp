/*
 * Draws and removes glows for masks of cells, keyed by the mask. Showing a mask enters it in the
 * map first and then creates its glows asynchronously; hiding takes the entry out, and a glow that
 * finishes loading later finds no entry and destroys itself.
 */
#include "game/round/cards/PatternGlows.h"

#include "game/round/cards/CardCellView.h"
#include "game/round/domain/CardGeometry.h"
#include "ui/factories/IGenericUiFactory.h"
#include "ui/highlight/HighlightGlowComponent.h"

namespace Plumtide::Scenes::Game {
namespace {

using FTUE::Components::HighlightGlowComponent;

// In cells.
constexpr float LineLength = 5.5f;
// The line length times the square root of 2: 5.5 * 1.414 = 7.78.
constexpr float DiagonalLength = 7.78f;

/// 0 unless the cells are one straight line across the card.
int LineStepOf(const std::vector<int>& cells) {
  // This check also guards the read of cells[1] below.
  if (cells.size() != CardSide) return 0;
  const int step = cells[1] - cells[0];
  const auto breaksLine = [step](int cell, int next) { return next - cell != step; };
  return std::ranges::adjacent_find(cells, breaksLine) == cells.end() ? step : 0;
}

// Step 1 is a column, step 5 a row. Cells 4, 8, 12, 16, 20 have step 4 and climb to the right,
// hence 45; cells 0, 6, 12, 18, 24 have step 6 and descend, hence -45.
void StretchAlongLine(HighlightGlowComponent& glow, int step) {
  if (step == CardSide || step == 1) {
    glow.SetRectScale({LineLength, 1});
    glow.GetNode().SetRotation(step == 1 ? 90 : 0);
  } else {
    glow.SetScaleToValue({1.01f, 1.1f});
    glow.SetRectScale({DiagonalLength, 1});
    glow.GetNode().SetRotation(step < CardSide ? 45 : -45);
  }
  glow.OverrideSorting(WindowLayer::Screen, 1);
}

}  // namespace

void PatternGlows::Show(int mask) {
  if (!_currentHighlightingPatterns.try_emplace(mask).second) return;
  const std::vector<int> cells = ConvertBitMaskToIndexes(mask);
  if (const int step = LineStepOf(cells)) {
    // The middle cell carries the glow of the whole line, such as cell 12 for a diagonal.
    AddGlow(mask, cells[cells.size() / 2], step);
  } else {
    for (const int cell : cells) AddGlow(mask, cell, 0);
  }
}

void PatternGlows::Hide(int mask) {
  const auto entry = _currentHighlightingPatterns.extract(mask);
  if (!entry) return;
  for (const Ref<Node>& glow : entry.mapped()) {
    if (glow) glow->Destroy();
  }
}

void PatternGlows::HideAll() {
  while (!_currentHighlightingPatterns.empty()) Hide(_currentHighlightingPatterns.begin()->first);
}

Task<> PatternGlows::AddGlow(int mask, int cellIndex, int lineStep) {
  const auto glow = co_await _factory.CreateRectOutlineGlowObject(&_card->Cells().at(cellIndex)->GetNode());
  if (!_currentHighlightingPatterns.contains(mask)) {
    glow->GetNode().Destroy();
    co_return;
  }
  _currentHighlightingPatterns[mask].push_back(&glow->GetNode());
  if (lineStep != 0) StretchAlongLine(*glow, lineStep);
}

}  // namespace Plumtide::Scenes::Game
