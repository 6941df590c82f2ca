/*
 * Cycles a card through a list of patterns in an endless coroutine. Applying a model stops the old
 * loop before anything else, so that it can't relight cells the new model has set. Each round sets
 * the cells, fades the group in, holds it and fades it out.
 */
#include "ui/patterns/GameModePreviewPatternVisualizer.h"

#include "platform/animation/Tweens.h"
#include "platform/tasks/Waits.h"

namespace Plumtide::Scenes::Generic::UI::Patterns {

void GameModePreviewPatternVisualizer::OnModelApplied(const std::shared_ptr<const PatternList>& model) {
  _routine.StopAll();
  // A mode without a pattern leaves the card dark rather than cycling through nothing.
  if (!model || model->empty()) {
    for (const auto& dauber : *_daubersImages) dauber->SetActive(false);
    return;
  }
  _routine.Start(ShowPatterns(model));
}

// Needs a non-empty list, since the index wraps modulo its size. The pointer is taken by value so
// that the coroutine keeps the list alive across its waits.
Routine GameModePreviewPatternVisualizer::ShowPatterns(std::shared_ptr<const PatternList> patterns) {
  for (std::size_t index = 0;; index = (index + 1) % patterns->size()) {
    const auto& layout = (*patterns)[index]->Layout;
    for (std::size_t k = 0; k < _daubersImages->size(); ++k) {
      // Cells run row by row: k = 7 is row 1, column 2. A cell that the layout doesn't reach stays
      // dark.
      const std::size_t row = k / 5;
      const std::size_t column = k % 5;
      const bool lit = row < layout.size() && column < layout[row].size() && layout[row][column] != 0;
      (*_daubersImages)[k]->SetActive(lit);
    }
    _fade.Kill();
    _fade = Tweens::Fade(*_dauberCanvasGroup, 1, *_fadeInOutTime);
    // The waits follow the fades: by default 500 ms in, 1 s shown and 500 ms out, so 2 s for a
    // pattern.
    co_await Delay(*_fadeInOutTime);
    co_await Delay(*_timeVisible);
    _fade = Tweens::Fade(*_dauberCanvasGroup, 0, *_fadeInOutTime);
    co_await Delay(*_fadeInOutTime);
  }
}

}  // namespace Plumtide::Scenes::Generic::UI::Patterns
