/*
 * Runs a template's tween actions and reports the tweens' callbacks as events. Start registers the
 * callbacks of each action on its tween before it passes the actions to StartActions, so that a
 * tween set going there already has them. OnEnable passes the same list with its own trigger, and
 * both use InvokeTween to make the call.
 */
#include "engine/animation/TweenAnimationComponent.h"

namespace Plumtide::Engine {

void TweenAnimationComponent::OnEnable() {
  RunActions(*_actions, AnimationTriggerType::OnEnable, [this](const auto& action) { InvokeTween(action); });
}

void TweenAnimationComponent::Start() {
  for (const TweenAnimationActionInfo& action : *_actions) {
    for (const CustomTweenCallbackInfo& event : action.Events) Register(TweenOf(action), event);
  }
  StartActions(*_actions, [this](const auto& action) { InvokeTween(action); });
}

Tween& TweenAnimationComponent::TweenOf(const TweenAnimationActionInfo& action) const {
  // An action that names no tween needs one on the node or below it, as the result is dereferenced
  // at once.
  return (action.Animation ? action.Animation : GetNode().GetComponentInChildren<TweenAnimation>())->GetTween();
}

void TweenAnimationComponent::Register(Tween& tween, const CustomTweenCallbackInfo& event) {
  // The id is copied into the callback, which does not refer to `event` after this call.
  const Action fire{this, [this, id = event.EventID] { FireEvent(id); }};
  switch (event.CallbackTrigger) {
    case TweenCallbackActionType::OnStart:
      tween.OnStart(fire);
      break;
    case TweenCallbackActionType::OnPlay:
      tween.OnPlay(fire);
      break;
    case TweenCallbackActionType::OnPause:
      tween.OnPause(fire);
      break;
    case TweenCallbackActionType::OnRewind:
      tween.OnRewind(fire);
      break;
    case TweenCallbackActionType::OnComplete:
      tween.OnComplete({this, &TweenAnimationComponent::Complete});
      break;
    case TweenCallbackActionType::OnStepComplete:
      tween.OnStepComplete(fire);
      break;
    case TweenCallbackActionType::OnKill:
      tween.OnKill(fire);
      break;
  }
}

void TweenAnimationComponent::InvokeTween(const TweenAnimationActionInfo& action) const {
  Tween& tween = TweenOf(action);
  switch (action.TweenCall) {
    case TweenCallType::Play:
      tween.Play();
      break;
    case TweenCallType::Pause:
      tween.Pause();
      break;
    case TweenCallType::Restart:
      // The delay is set before the restart, even if the action gives none: the field's default
      // then replaces the tween's delay.
      tween.SetDelay(action.ChangedDelay).Restart(action.IncludeDelay);
      break;
    case TweenCallType::Rewind:
      tween.Rewind(action.IncludeDelay);
      break;
    case TweenCallType::Kill:
      tween.Kill(action.CompleteKill);
      break;
  }
}

}  // namespace Plumtide::Engine
