#pragma once

#include "framework/core/windows/ITransitionController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/WiredAnimator.h"
#include "platform/scene/Wired.h"

namespace CV::Framework::Core::WindowSystem::Animation {

/// Shows and hides a view through an animator with a bool parameter "Open" and the states "Open" and "Closed".
class AnimatorTransitionController final : public Component, public ITransitionController {
 public:
  void Init(ITransitionHandler& transitionHandler) override { _transitionHandler = &transitionHandler; }
  void Dispose() override { _transitionHandler = nullptr; }
  void Show() override;
  void Hide() override;

 private:
  void Awake() override;
  void OnEnable() override;
  void Begin(bool open);
  void Update();
  bool HasPlayedThrough(std::string_view state) const;

  static constexpr std::string_view OpenParamName = "Open";
  WiredAnimator _wiredAnimator{this, "animator", nullptr, {.Parameters = {OpenParamName}}};
  Ref<Animator> _animator;
  Ref<ITransitionHandler> _transitionHandler;
  bool _open = false;
  bool _inTransition = false;
};

}  // namespace CV::Framework::Core::WindowSystem::Animation
