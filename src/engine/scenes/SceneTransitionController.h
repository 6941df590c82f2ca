#pragma once

#include "platform/animation/Animator.h"
#include "platform/animation/WiredAnimator.h"
#include "platform/scene/Wired.h"

namespace Plumtide::Scenes::Generic::UI {

/// The overlay that covers the screen while scenes are switched.
class SceneTransitionController final : public Component {
 public:
  /// Ends when the screen is covered; at once if a transition is under way.
  Task<> StartTransition();
  void EndTransition();

 private:
  static constexpr std::string_view StartTrigger = "start";
  static constexpr std::string_view EndTrigger = "end";
  WiredAnimator _animator{this, "animator", {.Triggers = {EndTrigger, StartTrigger}}};
  bool _activated = false;
};

}  // namespace Plumtide::Scenes::Generic::UI
