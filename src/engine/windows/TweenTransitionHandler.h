#pragma once

#include <vector>

#include "framework/core/windows/ITransitionController.h"
#include "platform/animation/TweenAnimation.h"
#include "platform/scene/Wired.h"

namespace Plumtide::Engine::Framework::WindowManager {
using CV::Framework::Core::WindowSystem::Animation::ITransitionHandler;

/// One tween of a template, and how a transition plays it.
struct TweenAnimationInfo {
  DESCRIBE(TweenAnimationInfo, (), (TweenAnimation, PlayBackwards, OverriddenTimeScale))

  Ref<Platform::TweenAnimation> TweenAnimation;
  bool PlayBackwards = false;
  float OverriddenTimeScale = 1;
};

/// Shows and hides a view with its template's tweens, and has the pop-up sounds played. A transition ends with the
/// longest of its tweens.
class TweenTransitionHandler final : public Component,
                                     public CV::Framework::Core::WindowSystem::Animation::ITransitionController {
 public:
  void Init(ITransitionHandler& transitionHandler) override { _transitionHandler = &transitionHandler; }
  void Dispose() override { _transitionHandler = nullptr; }
  void Show() override;
  void Hide() override;

 private:
  using Report = void (ITransitionHandler::*)();

  void Play(const std::vector<TweenAnimationInfo>& infos, Report begin, Report end);
  void Tell(Report report);

  WiredList<TweenAnimationInfo> _showAnimationInfo{this, "showAnimationInfo"};
  WiredList<TweenAnimationInfo> _hideAnimationInfo{this, "hideAnimationInfo"};
  Ref<ITransitionHandler> _transitionHandler;
  /// Owns the report of the present transition's end, which the next transition calls off.
  Scope _current{this};
};

}  // namespace Plumtide::Engine::Framework::WindowManager
