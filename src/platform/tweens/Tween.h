#pragma once

#include <memory>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/math/Ease.h"
#include "platform/math/Geometry.h"
#include "platform/tasks/Task.h"

namespace Platform {

struct TweenState;

enum class LoopType { Restart, Yoyo };

/// The handle of an animation over time. It plays from the next update on, eases out quadratically, and is killed
/// when it completes or its owner ends. Dropping the handle does not stop it; an empty or killed one ignores all.
class Tween {
 public:
  static constexpr int Forever = -1;

  Tween() = default;

  /// The general form: `begin` runs when the tween first moves, and `apply` gets the eased progress.
  Tween(Lifetime owner, Seconds duration, Callback<void(float)> apply, Action begin = {});

  /// Moves a value from what `get` gives when the tween first moves. T is float, Vector2 or Color.
  template <class T>
  static Tween To(Callback<T()> get, Callback<void(const T&)> set, T end, Seconds duration);
  /// Swings a value out by `punch` and back, ever less. An elasticity of 0 keeps it from swinging past its start.
  static Tween Punch(Callback<Vector2()> get, Callback<void(const Vector2&)> set, Vector2 punch, Seconds duration,
                     int vibrato = 10, float elasticity = 1);
  static Tween Shake(Callback<Vector2()> get, Callback<void(const Vector2&)> set, float strength, Seconds duration,
                     int vibrato = 10);
  /// Leads from the present value through the points at an even pace; round the corners if `smooth`.
  static Tween Path(Callback<Vector2()> get, Callback<void(const Vector2&)> set, std::vector<Vector2> points,
                    Seconds duration, bool smooth = false);

  Tween& SetEase(Ease ease);
  Tween& SetDelay(Seconds delay);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  /// Takes as long as its distance needs at this many units a second, in place of its duration.
  Tween& SetSpeed(float unitsPerSecond);
  Tween& SetTimeScale(float scale);
  Tween& SetTimeKind(TimeKind kind);
  /// Without auto-kill a completed tween stays, and can be played again in either direction.
  Tween& SetAutoKill(bool autoKill);

  // Each of these replaces the earlier callback of its kind.
  Tween& OnStart(Action action);
  /// Each time that it begins or resumes to move, after its delay.
  Tween& OnPlay(Action action);
  Tween& OnPause(Action action);
  Tween& OnUpdate(Action action);
  Tween& OnStepComplete(Action action);
  Tween& OnComplete(Action action);
  Tween& OnRewind(Action action);
  Tween& OnKill(Action action);

  Tween& Pause();
  Tween& Play();
  Tween& PlayForward();
  Tween& PlayBackwards();
  Tween& Restart(bool includeDelay = true);
  /// Goes back to the start and pauses.
  Tween& Rewind(bool includeDelay = true);
  void Complete();
  void Kill(bool complete = false);

  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  /// The length of one loop, and the position in the present one.
  Seconds Duration() const;
  Seconds Position() const;
  /// Ends when the tween has completed or was killed.
  Task<> Finished() const;

 protected:
  template <class Change>
  Tween& With(Change change);

  friend class Sequence;
  std::shared_ptr<TweenState> _state;
};

/// Tweens, pauses and calls on one time line. A tween that is added belongs to the sequence from then on.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(Lifetime owner);

  Sequence& Append(const Tween& tween);
  /// Starts together with the tween that was appended last.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(Seconds at, const Tween& tween);
  Sequence& AppendInterval(Seconds interval);
  Sequence& AppendCallback(Action action);
  Sequence& InsertCallback(Seconds at, Action action);
};

}  // namespace Platform
