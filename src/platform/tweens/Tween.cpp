/*
 * Builds tweens and steers them through their handles. Each factory pairs a begin step, which
 * reads the present value when the tween first moves, with an apply step that turns eased progress
 * into a value. The constructor puts both into a TweenState and subscribes it to the frame loop,
 * which drives it from then on. Setters and controls go through With, so they do nothing on an
 * empty or dead handle. A Sequence is a tween without a value of its own that takes over the
 * states of others and moves them along its time line.
 */
#include "platform/tweens/Tween.h"

#include <limits>

#include "platform/core/FrameLoop.h"
#include "platform/core/Random.h"
#include "platform/tweens/TweenState.h"

namespace Platform {
namespace {

using Points = std::vector<Vector2>;

float Magnitude(float value) { return std::abs(value); }
float Magnitude(Vector2 value) { return value.Length(); }
float Magnitude(Color value) {
  return std::max({std::abs(value.R), std::abs(value.G), std::abs(value.B), std::abs(value.A)});
}

// At least two, so that one offset is left between the zeros at both ends. Half a second at a
// vibrato of 10 gives 5.
int SwingCount(Seconds duration, int vibrato) { return std::max(2, static_cast<int>(vibrato * duration.count())); }

/// Eases through offsets from the value at the start, the last of which is zero.
Tween Swing(Callback<Vector2()> get, Callback<void(const Vector2&)> set, Points offsets, Seconds duration) {
  const auto rest = std::make_shared<Vector2>();
  offsets.insert(offsets.begin(), Vector2());
  offsets.emplace_back();
  const auto apply = [=](float progress) {
    const float along = progress * static_cast<float>(offsets.size() - 1);
    // At progress 1 `along` is the last index, which has no next offset, so the last piece is
    // taken whole: 6 offsets give index 4 and a fraction of 1.
    const auto index = std::min(static_cast<std::size_t>(along), offsets.size() - 2);
    set(*rest + Lerp(offsets[index], offsets[index + 1], Evaluate(Ease::OutQuad, along - static_cast<float>(index))));
  };
  const Lifetime owner = set.Owner();
  // The pieces are eased one by one in apply, so the tween as a whole runs linearly.
  return Tween(owner, duration, {owner, apply}, {owner, [=] { *rest = get(); }}).SetEase(Ease::Linear);
}

/// A Catmull-Rom spline through the corners, as short straight pieces.
Points Rounded(const Points& corners) {
  constexpr int pieces = 12;
  // Beyond either end the outermost corner is taken again, so the first and last stretch have four
  // corners too.
  const auto at = [&](int index) { return corners[std::clamp(index, 0, static_cast<int>(corners.size()) - 1)]; };
  Points curve{corners.front()};
  for (int i = 0; i + 1 < static_cast<int>(corners.size()); ++i) {
    const Vector2 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    for (int piece = 1; piece <= pieces; ++piece) {
      const float t = static_cast<float>(piece) / pieces;
      // At t = 1 the terms add up to c, so the curve meets every corner. Three corners give 1 + 2
      // * 12 = 25 points.
      curve.push_back(b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * t) * t) * (t / 2));
    }
  }
  return curve;
}

float LengthOf(const Points& path) {
  float length = 0;
  for (std::size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
  return length;
}

Vector2 PointAlong(const Points& path, float distance) {
  for (std::size_t i = 1; i < path.size(); ++i) {
    const float piece = Distance(path[i - 1], path[i]);
    // At distance 0 the strict comparison passes over a piece of no length, which would divide by
    // zero. On pieces of 3 and 4, a distance of 5 gives the middle of the second.
    if (distance < piece) return Lerp(path[i - 1], path[i], distance / piece);
    distance -= piece;
  }
  return path.back();
}

Task<> Until(Lifetime, Task<> finished) { co_await finished; }

}  // namespace

Tween::Tween(Lifetime owner, Seconds duration, Callback<void(float)> apply, Action begin)
    : _state(std::make_shared<TweenState>()) {
  _state->Owner = owner;
  _state->Length = std::max(0.0, duration.count());
  _state->Apply = std::move(apply);
  _state->Begin = std::move(begin);
  // The subscription holds the state, so a tween runs on after its last handle is gone, until Kill
  // disposes of it.
  _state->Updates = FrameLoop::On(Phase::Update).Subscribe(owner, [state = _state] { state->Update(); });
}

template <class T>
Tween Tween::To(Callback<T()> get, Callback<void(const T&)> set, T end, Seconds duration) {
  const Lifetime owner = set.Owner();
  const auto start = std::make_shared<T>();
  Tween tween(owner, duration, {owner, [=](float progress) { set(Lerp(*start, end, progress)); }},
              {owner, [=] { *start = get(); }});
  // BeginOnce asks for this after Begin has read the start. From 2 to 10 is 8, which takes 2
  // seconds at a speed of 4.
  tween._state->Distance = {owner, [=] { return Magnitude(end - *start); }};
  return tween;
}

template Tween Tween::To(Callback<float()>, Callback<void(const float&)>, float, Seconds);
template Tween Tween::To(Callback<Vector2()>, Callback<void(const Vector2&)>, Vector2, Seconds);
template Tween Tween::To(Callback<Color()>, Callback<void(const Color&)>, Color, Seconds);

Tween Tween::Punch(Callback<Vector2()> get, Callback<void(const Vector2&)> set, Vector2 punch, Seconds duration,
                   int vibrato, float elasticity) {
  const int swings = SwingCount(duration, vibrato);
  Points offsets;
  for (int i = 0; i + 1 < swings; ++i) {
    const float left = 1 - static_cast<float>(i) / static_cast<float>(swings);
    // Five swings at an elasticity of 0.5 give 1, -0.4, 0.6 and -0.2 times the punch.
    offsets.push_back(punch * (i % 2 == 0 ? left : -left * Clamp01(elasticity)));
  }
  return Swing(std::move(get), std::move(set), std::move(offsets), duration);
}

Tween Tween::Shake(Callback<Vector2()> get, Callback<void(const Vector2&)> set, float strength, Seconds duration,
                   int vibrato) {
  const int swings = SwingCount(duration, vibrato);
  Points offsets;
  Vector2 direction = Vector2{1, 0}.Rotated(Random::Range(0.0f, 360.0f));
  for (int i = 0; i + 1 < swings; ++i) {
    offsets.push_back(direction * (strength * (1 - static_cast<float>(i) / static_cast<float>(swings))));
    // Turns by at least a quarter circle either way, so no offset leans to the same side as the
    // one before.
    direction = direction.Rotated(Random::Range(90.0f, 270.0f));
  }
  return Swing(std::move(get), std::move(set), std::move(offsets), duration);
}

Tween Tween::Path(Callback<Vector2()> get, Callback<void(const Vector2&)> set, Points points, Seconds duration,
                  bool smooth) {
  const Lifetime owner = set.Owner();
  const auto path = std::make_shared<Points>(std::move(points));
  const auto begin = [=] {
    path->insert(path->begin(), get());
    if (smooth) *path = Rounded(*path);
  };
  // The end is set directly, as a distance summed over many pieces may be rounded to just short of
  // it.
  const auto apply = [=](float progress) {
    set(progress == 1 ? path->back() : PointAlong(*path, progress * LengthOf(*path)));
  };
  Tween tween(owner, duration, {owner, apply}, {owner, begin});
  tween._state->Distance = {owner, [=] { return LengthOf(*path); }};
  return tween;
}

template <class Change>
Tween& Tween::With(Change change) {
  // A callback that runs in the change may overwrite this handle.
  if (const auto state = _state; state && state->IsActive()) change(*state);
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  return With([&](TweenState& tween) { tween.Easing = ease; });
}
Tween& Tween::SetDelay(Seconds delay) {
  return With([&](TweenState& tween) { tween.Delay = delay.count(); });
}
// Read once, in BeginOnce, so it has to be set before the tween first moves.
Tween& Tween::SetSpeed(float unitsPerSecond) {
  return With([&](TweenState& tween) { tween.Speed = unitsPerSecond; });
}
Tween& Tween::SetTimeScale(float scale) {
  return With([&](TweenState& tween) { tween.TimeScale = scale; });
}
Tween& Tween::SetTimeKind(TimeKind kind) {
  return With([&](TweenState& tween) { tween.Clock = kind; });
}
Tween& Tween::SetAutoKill(bool autoKill) {
  return With([&](TweenState& tween) { tween.AutoKill = autoKill; });
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  return With([&](TweenState& tween) {
    tween.Loops = loops < 0 ? Forever : std::max(loops, 1);
    tween.Looping = type;
  });
}

Tween& Tween::OnStart(Action action) {
  return With([&](TweenState& tween) { tween.OnStart = action; });
}
Tween& Tween::OnPlay(Action action) {
  return With([&](TweenState& tween) { tween.OnPlay = action; });
}
Tween& Tween::OnPause(Action action) {
  return With([&](TweenState& tween) { tween.OnPause = action; });
}
Tween& Tween::OnUpdate(Action action) {
  return With([&](TweenState& tween) { tween.OnUpdate = action; });
}
Tween& Tween::OnStepComplete(Action action) {
  return With([&](TweenState& tween) { tween.OnStepComplete = action; });
}
Tween& Tween::OnComplete(Action action) {
  return With([&](TweenState& tween) { tween.OnComplete = action; });
}
Tween& Tween::OnRewind(Action action) {
  return With([&](TweenState& tween) { tween.OnRewind = action; });
}
Tween& Tween::OnKill(Action action) {
  return With([&](TweenState& tween) { tween.OnKill = action; });
}

Tween& Tween::Pause() {
  return With([](TweenState& tween) {
    // Cleared so that OnPlay runs again on resuming. OnPause runs only if the tween was playing.
    tween.Moving = false;
    if (std::exchange(tween.Playing, false)) tween.OnPause();
  });
}

Tween& Tween::Play() {
  return With([](TweenState& tween) {
    // Something must be left to play in the chosen direction. A completed tween without length has
    // an Elapsed of 0, hence the second test.
    tween.Playing = tween.Backwards ? tween.Elapsed > 0 || tween.Completed : !tween.Completed;
  });
}

Tween& Tween::PlayForward() {
  return With([](TweenState& tween) { tween.Backwards = false; }).Play();
}
Tween& Tween::PlayBackwards() {
  return With([](TweenState& tween) { tween.Backwards = true; }).Play();
}
// Rewind comes first because it clears Completed; Play would otherwise leave a completed tween
// standing.
Tween& Tween::Restart(bool includeDelay) { return Rewind(includeDelay).PlayForward(); }

Tween& Tween::Rewind(bool includeDelay) {
  return With([&](TweenState& tween) {
    tween.Playing = false;
    tween.Moving = false;
    tween.Waited = includeDelay ? 0 : tween.Delay;
    // A source completes only once, so the next run needs a new one, in place before GoTo runs
    // callbacks.
    if (tween.Finished.IsCompleted()) tween.Finished = {};
    // Not 0, which a tween without length takes for its end when it runs forwards.
    if (tween.Begun) tween.GoTo(-1);
  });
}

void Tween::Complete() {
  With([](TweenState& tween) {
    if (tween.Loops == Forever) return;
    tween.Backwards = false;
    tween.GoTo(std::numeric_limits<double>::max());
  });
}

void Tween::Kill(bool complete) {
  // Callbacks in Complete may overwrite this handle; the copy still names the tween to kill.
  Tween same = *this;
  if (complete) same.Complete();
  same.With([](TweenState& tween) { tween.Kill(); });
}

bool Tween::IsActive() const { return _state && _state->IsActive(); }
bool Tween::IsPlaying() const { return IsActive() && _state->Playing; }
bool Tween::IsComplete() const { return _state && _state->Completed; }
Seconds Tween::Duration() const { return Seconds(_state ? _state->Length : 0); }
Seconds Tween::Position() const { return Seconds(_state ? _state->LoopPosition() : 0); }
Task<> Tween::Finished() const { return IsActive() ? Until(_state->Owner, _state->Finished.GetTask()) : Task<>(); }

// Linear, because the eased progress of a sequence is the time at which its children are shown.
Sequence::Sequence(Lifetime owner) : Tween(std::move(owner), 0s, nullptr) { SetEase(Ease::Linear); }

Sequence& Sequence::Insert(Seconds at, const Tween& tween) {
  if (!IsActive() || !tween.IsActive()) return *this;
  TweenState& child = *tween._state;
  if (child.Loops == Forever) throw std::invalid_argument("An endless tween cannot be part of a sequence");
  // From here on the sequence moves the child, and its own updates would move it a second time.
  child.Updates.Dispose();
  // A completed child has to stay, to be shown again when the sequence loops or goes back.
  child.AutoKill = false;

  // Delay and length are read now, so they have to be set before. Inserted at 2 with a delay of
  // 0.5 and two loops of 1 second, a child starts at 2.5 and the sequence lasts at least 4.5.
  const double start = at.count() + child.Delay;
  auto& children = _state->Children;
  children.insert(std::ranges::upper_bound(children, start, {}, &TweenState::Child::Start), {start, tween._state});
  _state->Length = std::max(_state->Length, start + child.TotalLength());
  return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
  // Notes the old end before Insert moves it, so that a later Join starts there too.
  With([](TweenState& sequence) { sequence.LastAppended = sequence.Length; });
  return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) { return Insert(Seconds(_state ? _state->LastAppended : 0), tween); }

Sequence& Sequence::AppendInterval(Seconds interval) {
  With([&](TweenState& sequence) {
    sequence.LastAppended = std::exchange(sequence.Length, sequence.Length + interval.count());
  });
  return *this;
}

// LastAppended stays as it is, so a later Join starts with the tween or interval appended before
// the callback.
Sequence& Sequence::AppendCallback(Action action) { return InsertCallback(Duration(), std::move(action)); }

Sequence& Sequence::InsertCallback(Seconds at, Action action) {
  return IsActive() ? Insert(at, Tween(_state->Owner, 0s, nullptr).OnComplete(std::move(action))) : *this;
}

}  // namespace Platform
