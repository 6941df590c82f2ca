#pragma once

#include <map>

#include "game/round/cards/IPatternVisualizer.h"
#include "platform/tasks/Task.h"

namespace Platform {
class Node;
}
namespace Plumtide::Scenes::Generic::Factories {
class IGenericUiFactory;
}

namespace Plumtide::Scenes::Game {

/// The outlines that show which placements on a card could be called: one along a line, or else one on each cell.
class PatternGlows final : public Object {
 public:
  PatternGlows(Ref<ICardComponentView> card, Generic::Factories::IGenericUiFactory& factory)
      : _card(std::move(card)), _factory(factory) {}

  /// Does nothing for a placement that glows already.
  void Show(int mask);
  void Hide(int mask);
  void HideAll();

 private:
  /// `lineStep` is the distance between the indexes of a line's cells, or 0 for a glow of this cell alone.
  Task<> AddGlow(int mask, int cellIndex, int lineStep);

  Ref<ICardComponentView> _card;
  Generic::Factories::IGenericUiFactory& _factory;
  std::map<int, std::vector<Ref<Node>>> _currentHighlightingPatterns;
};

}  // namespace Plumtide::Scenes::Game
