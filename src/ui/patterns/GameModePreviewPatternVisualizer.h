/*
 * Plays a shared, read-only list of patterns on a card, with the list as the view's model. One
 * routine does the playing and is replaced whenever a model is applied.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/views/ComponentView.h"
#include "game/round/domain/Pattern.h"
#include "platform/tasks/Routine.h"
#include "platform/tweens/Tween.h"

namespace Plumtide::Scenes::Generic::UI::Patterns {

using PatternList = std::vector<std::shared_ptr<const Game::Domain::Pattern>>;

/// Lights a game mode's patterns on a small card of five columns, one after another.
class GameModePreviewPatternVisualizer final
    : public Engine::Components::UI::ComponentView<std::shared_ptr<const PatternList>> {
 private:
  void OnModelApplied(const std::shared_ptr<const PatternList>& model) override;
  Routine ShowPatterns(std::shared_ptr<const PatternList> patterns);

  Wired<Node> _dauberCanvasGroup{this, "dauberCanvasGroup"};
  // In row order, five to a row, since a cell's position in this list picks its place in the
  // layout.
  WiredList<Node> _daubersImages{this, "daubersImages"};
  // Spent twice on each pattern, once fading in and once fading out.
  Wired<Seconds> _fadeInOutTime{this, "fadeInOutTime", 500ms};
  Wired<Seconds> _timeVisible{this, "timeVisible", 1s};
  Routines _routine{this};
  Tween _fade;
};

}  // namespace Plumtide::Scenes::Generic::UI::Patterns
