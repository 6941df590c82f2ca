#pragma once

#include <memory>

#include "framework/core/windows/ITransitionController.h"
#include "platform/tasks/Task.h"

namespace Platform {
class Node;
}

namespace CV::Framework::Core::WindowSystem::Animation {

/// No animation: a show ends in the next frame, and a hide before the next late update.
class DefaultTransitionController final : public Object, public ITransitionController {
 public:
  void Init(ITransitionHandler& transitionHandler) override { _transitionHandler = &transitionHandler; }
  void Dispose() override { _transitionHandler = nullptr; }
  void Show() override { RunShow(); }
  void Hide() override { RunHide(); }

 private:
  Task<> RunShow();
  Task<> RunHide();

  Ref<ITransitionHandler> _transitionHandler;
};

/// The transition on a view's node, or else a default one, set up to report to the view.
std::shared_ptr<ITransitionController> TransitionOf(const Node& node, ITransitionHandler& view);

}  // namespace CV::Framework::Core::WindowSystem::Animation
