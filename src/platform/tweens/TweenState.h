#pragma once

#include <optional>

#include "platform/core/Event.h"
#include "platform/tweens/Tween.h"

namespace Platform {

/// What the handles of one tween share, and how it moves. Times are in seconds.
struct TweenState : std::enable_shared_from_this<TweenState> {
  struct Child {
    double Start;
    std::shared_ptr<TweenState> Tween;
  };

  bool IsActive() const { return !Killed && Owner.IsAlive(); }
  double TotalLength() const;
  double LoopPosition() const;

  void Update();
  /// Jumps to a time since the start, loops included, and runs the callbacks on the way.
  void GoTo(double time);
  void Kill();

  Lifetime Owner;
  Action Begin;
  Callback<void(float)> Apply;
  /// How far the tween moves its value; known once it has begun.
  Callback<float()> Distance;
  std::vector<Child> Children;
  double LastAppended = 0;

  double Length = 0;
  double Delay = 0;
  std::optional<float> Speed;
  Ease Easing = Ease::OutQuad;
  int Loops = 1;
  LoopType Looping = LoopType::Restart;
  float TimeScale = 1;
  TimeKind Clock = TimeKind::Scaled;
  bool AutoKill = true;

  Action OnStart;
  Action OnPlay;
  Action OnPause;
  Action OnUpdate;
  Action OnStepComplete;
  Action OnComplete;
  Action OnRewind;
  Action OnKill;
  TaskCompletionSource<> Finished;

  Subscription Updates;
  double Elapsed = 0;
  double Waited = 0;
  bool Begun = false;
  bool Playing = true;
  /// Playing, and past its delay.
  bool Moving = false;
  bool Backwards = false;
  bool Completed = false;
  bool Killed = false;

 private:
  void BeginOnce();
  void MoveTo(double time);
  int LoopAt(double time) const;
  void Show(int loop, double position);
  void ShowChildren(double position);

  double _shown = 0;
};

}  // namespace Platform
