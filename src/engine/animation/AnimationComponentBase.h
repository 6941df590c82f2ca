#pragma once

#include <map>

#include "platform/scene/Wired.h"
#include "platform/widgets/Button.h"

namespace Plumtide::Engine::Animation::Type {

enum class AnimationReferenceType { Self, SpecifiedObject };
DESCRIBE_ENUM(AnimationReferenceType, Self, SpecifiedObject)

enum class AnimationTriggerType { OnStart, OnEnable, OnButtonClick };
DESCRIBE_ENUM(AnimationTriggerType, OnStart, OnEnable, OnButtonClick)

}  // namespace Plumtide::Engine::Animation::Type

namespace Plumtide::Engine::Animation {

/// An animation that reports its moments as numbered events.
class IAnimation {
 public:
  virtual ~IAnimation() = default;
  virtual void AddAction(const Action& action, int id) = 0;
  virtual void RemoveAction(const Action& action, int id) = 0;
  virtual void OnComplete(const Action& action) = 0;
  virtual void ClearActions() = 0;
  virtual void Invoke(int id) = 0;
};

}  // namespace Plumtide::Engine::Animation

namespace Plumtide::Engine {
using Animation::IAnimation;
using Animation::Type::AnimationReferenceType;
using Animation::Type::AnimationTriggerType;

/// What the components share that let a template start animations without code, and let code wait for them.
class AnimationComponentBase : public Component, public IAnimation {
 public:
  static constexpr int OnCompleteId = -1;

  void AddAction(const Action& action, int id) override { _frameActions[id].Subscribe(action); }
  void RemoveAction(const Action& action, int id) override { _frameActions[id].Unsubscribe(action); }
  void OnComplete(const Action& action) override { AddAction(action, OnCompleteId); }
  void ClearActions() override;
  void Invoke(int /*id*/) override {}

  void FireEvent(int eventId) { _frameActions[eventId].Raise(); }
  void Complete() { FireEvent(OnCompleteId); }

 protected:
  /// Runs the actions that the template ties to this trigger.
  template <class Actions, class Run>
  static void RunActions(const Actions& actions, AnimationTriggerType trigger, Run run) {
    for (const auto& action : actions) {
      if (action.AnimationTrigger == trigger) run(action);
    }
  }

  /// Runs the actions of the first frame, and lets the others wait for their buttons.
  template <class Actions, class Run>
  void StartActions(const Actions& actions, Run run) {
    RunActions(actions, AnimationTriggerType::OnStart, run);
    RunActions(actions, AnimationTriggerType::OnButtonClick, [&](const auto& action) {
      if (action.Button) action.Button->Clicked.Subscribe(this, [run, action] { run(action); });
    });
  }

 private:
  std::map<int, Event<>> _frameActions;
};

}  // namespace Plumtide::Engine
