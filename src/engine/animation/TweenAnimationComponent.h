#pragma once

#include <vector>

#include "engine/animation/AnimationComponentBase.h"
#include "platform/animation/TweenAnimation.h"

namespace Plumtide::Engine::Animation::Type {

enum class TweenCallbackActionType { OnStart, OnPlay, OnPause, OnRewind, OnComplete, OnStepComplete, OnKill };
DESCRIBE_ENUM(TweenCallbackActionType, OnStart, OnPlay, OnPause, OnRewind, OnComplete, OnStepComplete, OnKill)

enum class TweenCallType { Play, Pause, Restart, Rewind, Kill };
DESCRIBE_ENUM(TweenCallType, Play, Pause, Restart, Rewind, Kill)

}  // namespace Plumtide::Engine::Animation::Type

namespace Plumtide::Engine::Animation::Info {
using Type::AnimationTriggerType;
using Type::TweenCallbackActionType;
using Type::TweenCallType;

struct CustomTweenCallbackInfo {
  TweenCallbackActionType CallbackTrigger = TweenCallbackActionType::OnStart;
  /// Not used with `OnComplete`, which is always -1.
  int EventID = 0;
  DESCRIBE(CustomTweenCallbackInfo, (), (CallbackTrigger, EventID))
};

/// `{animationTrigger: "OnEnable", tweenCall: "Restart", events: [{callbackTrigger: "OnComplete"}]}`
struct TweenAnimationActionInfo {
  /// Without one, the tween on the component's node, or else the first below it.
  Ref<TweenAnimation> Animation;
  AnimationTriggerType AnimationTrigger = AnimationTriggerType::OnStart;
  /// With `OnButtonClick`.
  Ref<Platform::Button> Button;
  TweenCallType TweenCall = TweenCallType::Play;
  /// With `Restart` and `Rewind`.
  bool IncludeDelay = false;
  /// With `Restart`.
  Seconds ChangedDelay{};
  /// With `Kill`.
  bool CompleteKill = false;
  std::vector<CustomTweenCallbackInfo> Events;
  DESCRIBE(TweenAnimationActionInfo, (),
           (Animation, AnimationTrigger, Button, TweenCall, IncludeDelay, ChangedDelay, CompleteKill, Events))
};

}  // namespace Plumtide::Engine::Animation::Info

namespace Plumtide::Engine {
using Animation::Info::CustomTweenCallbackInfo;
using Animation::Info::TweenAnimationActionInfo;
using Animation::Type::TweenCallbackActionType;
using Animation::Type::TweenCallType;

/// Drives the tweens of a template as its `actions` say, and turns their callbacks into numbered events.
class TweenAnimationComponent final : public AnimationComponentBase {
  void OnEnable() override;
  void Start() override;
  void Register(Tween& tween, const CustomTweenCallbackInfo& event);
  void InvokeTween(const TweenAnimationActionInfo& action) const;
  Tween& TweenOf(const TweenAnimationActionInfo& action) const;

  WiredList<TweenAnimationActionInfo> _actions{this, "actions", {}};
};

}  // namespace Plumtide::Engine
