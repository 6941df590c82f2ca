#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/views/ComponentView.h"
#include "platform/tasks/Routine.h"
#include "platform/tweens/Tween.h"

namespace Plumtide::Scenes::Generic::UI::Patterns {

/// A pattern's cells by row, then by column; 1 marks a cell of the shape.
using PatternLayout = std::vector<std::vector<std::uint8_t>>;
using PatternLayouts = std::vector<PatternLayout>;

/// Lights a game mode's patterns on a small card of five columns, one after another.
class GameModePreviewPatternVisualizer final
    : public Engine::Components::UI::ComponentView<std::shared_ptr<const PatternLayouts>> {
 private:
  void OnModelApplied(const std::shared_ptr<const PatternLayouts>& model) override;
  Routine ShowPatterns(std::shared_ptr<const PatternLayouts> patterns);

  Wired<Node> _dauberCanvasGroup{this, "dauberCanvasGroup"};
  WiredList<Node> _daubersImages{this, "daubersImages"};
  Wired<Seconds> _fadeInOutTime{this, "fadeInOutTime", 500ms};
  Wired<Seconds> _timeVisible{this, "timeVisible", 1s};
  Routines _routine{this};
  Tween _fade;
};

}  // namespace Plumtide::Scenes::Generic::UI::Patterns
