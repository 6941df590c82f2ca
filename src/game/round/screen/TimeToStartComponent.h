/*
 * Runs a countdown label from a single tween, whose progress from 0 to 1 is turned into the
 * seconds left.
 */
#pragma once

#include <cmath>

#include "engine/views/ComponentView.h"
#include "platform/scene/Wired.h"
#include "platform/tweens/Tween.h"
#include "platform/widgets/Label.h"

namespace Plumtide::Scenes::Game {

/// Counts the seconds of a span down, not its minutes, and then hides its label.
class TimeToStartComponent final : public Engine::Components::UI::ComponentView<Seconds> {
 private:
  void OnEnable() override { _text->SetActive(false); }

  void OnModelApplied(const Seconds& span) override {
    // Whole minutes fall away: 125 seconds count down from 5, and 120 give 0, which hides the
    // label.
    const int seconds = static_cast<int>(span.count()) % 60;
    // The old tween goes first, or its steps and its completion would still change the label of
    // the new span.
    _timerTween.Kill();
    _text->SetActive(seconds >= 1);
    if (seconds < 1) return;

    const auto show = [this, seconds](float progress) {
      // Rounding up keeps a second on show until it is over: of 5 seconds, 2.5 left reads 3.
      _text->SetText(std::to_string(static_cast<int>(std::ceil(static_cast<float>(seconds) * (1 - progress)))));
    };
    // Sets the text at once, so the label does not show an old one before the tween's first step.
    show(0);
    _timerTween = Tween(this, Seconds(seconds), {this, show}).OnComplete({this, [this] { _text->SetActive(false); }});
  }

  Wired<Label> _text{this, "text"};
  Tween _timerTween;
};

}  // namespace Plumtide::Scenes::Game
