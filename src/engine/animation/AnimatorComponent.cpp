/*
 * Carries out a template's list of animator actions and turns cues on clips into numbered events.
 * Start places the cues, then listens to its own animator, and only then passes the actions to
 * StartActions. OnEnable passes the same list with its own trigger. Both hand over InvokeAnimator,
 * which makes the one call that an action describes, and a cue comes back through FireEvent with
 * the id it was given.
 */
#include "engine/animation/AnimatorComponent.h"

namespace Plumtide::Engine {
namespace {

// A double, so that a frame number is not cut to whole seconds when divided: frame 90 gives 1.5,
// not 1.
constexpr double FramesPerSecond = 60;

}  // namespace

void AnimatorComponent::Invoke(int id) {
  if (!_actions->empty()) FireEvent(id);
}

void AnimatorComponent::OnEnable() {
  RunActions(*_actions, AnimationTriggerType::OnEnable, [this](const auto& action) { InvokeAnimator(action); });
}

void AnimatorComponent::Start() {
  for (const AnimatorActionInfo& action : *_actions) SetUpFrameEvents(action);
  // This needs a loop of its own, after the frame events: SetUpFrameEvents clears the animator's
  // cues, and would take away completion cues that were added before it.
  for (const AnimatorActionInfo& action : *_actions) SetUpCompletion(action);
  // Only the own animator's cues are heard, and only once they are in place: it may have none.
  if (const Ref<Animator> animator = OwnAnimator(); animator && animator->HasCue(AnimationEvent)) {
    animator->OnEvent(AnimationEvent, {this, [this](int id) { FireEvent(id); }});
  }
  StartActions(*_actions, [this](const auto& action) { InvokeAnimator(action); });
}

void AnimatorComponent::SetUpFrameEvents(const AnimatorActionInfo& action) const {
  if (action.ReferenceType != AnimationReferenceType::Self || !action.Events) return;
  Animator& animator = *OwnAnimator();
  animator.ClearCues();
  for (const auto& [clip, frame, id] : *action.Events) {
    if (animator.HasState(clip)) animator.AddCue(clip, Seconds(frame / FramesPerSecond), AnimationEvent, id);
  }
}

void AnimatorComponent::SetUpCompletion(const AnimatorActionInfo& action) const {
  const Ref<Animator> animator = AnimatorOf(action);
  const std::string& clip = action.LastAnimationClip;
  if (clip.empty() || !animator || !animator->HasState(clip)) return;
  animator->AddCue(clip, animator->ClipLength(clip), AnimationEvent, OnCompleteId);
}

Ref<Animator> AnimatorComponent::AnimatorOf(const AnimatorActionInfo& action) const {
  // An action with SpecifiedObject but no animator falls back on the component's own.
  const bool isSpecified = action.ReferenceType == AnimationReferenceType::SpecifiedObject && action.Animator;
  return isSpecified ? action.Animator : OwnAnimator();
}

void AnimatorComponent::InvokeAnimator(const AnimatorActionInfo& action) const {
  Animator& animator = *AnimatorOf(action);
  switch (action.Parameter) {
    case AnimatorParameterType::SetTrigger:
      return animator.SetTrigger(action.TriggerValue);
    case AnimatorParameterType::SetBoolean:
      return animator.SetBool(action.ParameterName, action.BoolValue);
    case AnimatorParameterType::SetInteger:
      return animator.SetInteger(action.ParameterName, action.IntValue);
    case AnimatorParameterType::SetFloat:
      return animator.SetFloat(action.ParameterName, action.FloatValue);
    case AnimatorParameterType::PlayClip:
      return animator.Play(action.ClipValue);
  }
  // Reached only by a value outside the enum, since each case returns.
  throw std::out_of_range("Unknown kind of animator action");
}

}  // namespace Plumtide::Engine
