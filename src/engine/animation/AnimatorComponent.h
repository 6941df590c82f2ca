#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationComponentBase.h"
#include "platform/animation/Animator.h"

namespace Plumtide::Engine::Animation::Type {

enum class AnimatorParameterType { SetTrigger, SetBoolean, SetInteger, SetFloat, PlayClip };
DESCRIBE_ENUM(AnimatorParameterType, SetTrigger, SetBoolean, SetInteger, SetFloat, PlayClip)

}  // namespace Plumtide::Engine::Animation::Type

namespace Plumtide::Engine::Animation::Info {
using Type::AnimationReferenceType;
using Type::AnimationTriggerType;
using Type::AnimatorParameterType;

/// Fires an event when a clip reaches a frame, at 60 frames a second. The id -1 is reserved for completion.
struct CustomAnimatorCallbackInfo {
  std::string Clip;
  int FrameTime = 0;
  int EventID = 0;
  DESCRIBE(CustomAnimatorCallbackInfo, (), (Clip, FrameTime, EventID))
};

/// `{animationTrigger: "OnEnable", parameter: "SetTrigger", triggerValue: "show", lastAnimationClip: "Show"}`
struct AnimatorActionInfo {
  AnimationReferenceType ReferenceType = AnimationReferenceType::Self;
  /// With `SpecifiedObject`.
  Ref<Platform::Animator> Animator;
  AnimationTriggerType AnimationTrigger = AnimationTriggerType::OnStart;
  /// With `OnButtonClick`.
  Ref<Platform::Button> Button;
  AnimatorParameterType Parameter = AnimatorParameterType::SetTrigger;
  std::string ParameterName;
  float FloatValue = 0;
  bool BoolValue = false;
  int IntValue = 0;
  std::string TriggerValue;
  std::string ClipValue;
  /// The clip whose end counts as completion. Without one the animation never completes.
  std::string LastAnimationClip;
  /// With `Self`. They take the place of all the cues that the clips had.
  std::optional<std::vector<CustomAnimatorCallbackInfo>> Events;
  DESCRIBE(AnimatorActionInfo, (),
           (ReferenceType, Animator, AnimationTrigger, Button, Parameter, ParameterName, FloatValue, BoolValue,
            IntValue, TriggerValue, ClipValue, LastAnimationClip, Events))
};

}  // namespace Plumtide::Engine::Animation::Info

namespace Plumtide::Engine {
using Animation::Info::AnimatorActionInfo;
using Animation::Info::CustomAnimatorCallbackInfo;
using Animation::Type::AnimatorParameterType;

/// Drives an animator as its template's `actions` say. It hears the cues of its own animator: the one on its node,
/// or else the first below it.
class AnimatorComponent final : public AnimationComponentBase {
 public:
  static constexpr const char* AnimationEvent = "FireEvent";

  void Invoke(int id) override;

 private:
  void OnEnable() override;
  void Start() override;
  void SetUpFrameEvents(const AnimatorActionInfo& action) const;
  void SetUpCompletion(const AnimatorActionInfo& action) const;
  void InvokeAnimator(const AnimatorActionInfo& action) const;
  Ref<Animator> OwnAnimator() const { return GetNode().GetComponentInChildren<Animator>(); }
  Ref<Animator> AnimatorOf(const AnimatorActionInfo& action) const;

  WiredList<AnimatorActionInfo> _actions{this, "actions", {}};
};

/// Keeps an animator from starting over when its node has been inactive.
class AnimatorKeepStateOnDisable final : public Component {
  void Awake() override {
    if (_animator) _animator->KeepStateOnDisable();
  }

  Wired<Animator> _animator{this, "animator", nullptr};
};

}  // namespace Plumtide::Engine
