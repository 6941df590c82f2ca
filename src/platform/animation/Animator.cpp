#include "platform/animation/Animator.h"

#include <QJSValue>
#include <QQmlListReference>
#include <QQuickItem>
#include <algorithm>
#include <map>
#include <optional>

#include "platform/animation/AnimationClip.h"
#include "platform/core/EngineLog.h"
#include "platform/core/FrameLoop.h"
#include "platform/qt/ItemTree.h"

namespace Platform {
namespace {

constexpr Seconds BeforeStart = -1ns;

/// The animators that are stepped each frame, by their order. Most of a scene's animators are inactive or have played
/// their state through, and a frame need not look at them.
struct Steps {
  std::map<std::uint64_t, Animator*> Stepped;
  std::uint64_t LastOrder = 0;
  /// The clock as the latest step and the one before saw it.
  Seconds Latest{};
  Seconds Before{};
  /// While the animators are stepped, the order of the one whose turn it is.
  std::optional<std::uint64_t> Turn;
};

Steps& TheSteps() {
  static auto* const steps = new Steps;
  return *steps;
}

QVariantMap ParametersOf(const Node& node) {
  const QVariant parameters = node.Item().property("parameters");
  return parameters.typeId() == QMetaType::QVariantMap ? parameters.toMap()
                                                       : parameters.value<QJSValue>().toVariant().toMap();
}

/// The clips as the template declares them, which the animator reads when it wakes.
std::vector<QObject*> DeclaredClips(const Node& node) {
  const QQmlListReference clips(&node.Item(), "clips");
  std::vector<QObject*> declared;
  for (qsizetype i = 0; i < clips.count(); ++i) declared.push_back(clips.at(i));
  return declared;
}

bool DeclaresCue(QObject& clip, std::string_view name) {
  const QQmlListReference parts(&clip, "parts");
  for (qsizetype i = 0; i < parts.count(); ++i) {
    if (const QVariant event = parts.at(i)->property("event"); event.isValid() && event.toString() == ToQt(name)) {
      return true;
    }
  }
  return false;
}

}  // namespace

Animator::Animator() = default;

void Animator::Awake() {
  const QQmlListReference clips(&GetNode().Item(), "clips");
  for (qsizetype i = 0; i < clips.count(); ++i) {
    QObject& declaration = *clips.at(i);
    AnimationClip& clip = *_clips.emplace_back(std::make_unique<AnimationClip>(declaration));
    // Each frame asks every clip whether it may be entered; its binding only changes with what it reads, which Qt says.
    if (declaration.metaObject()->indexOfSignal("whenChanged()") >= 0) {
      OnSignal(declaration, "whenChanged", {this, [this, &clip] {
                                              clip.ConditionChanged();
                                              Wake();
                                            }});
      clip.KeepCondition();
    }
  }
  if (_clips.empty()) throw WiringError("An animator needs a clip");
  for (const auto& clip : _clips) {
    for (const std::string& state : clip->From) ClipNamed(state);
    if (!clip->Next.empty()) ClipNamed(clip->Next);
  }
  Enter(*_clips.front());
  Steps& steps = TheSteps();
  if (steps.LastOrder == 0) FrameLoop::On(Phase::PreLateUpdate).Subscribe(Lifetime::Forever(), &Animator::StepAll);
  _order = ++steps.LastOrder;
}

Animator::~Animator() {
  if (_stepped) TheSteps().Stepped.erase(_order);
}

std::size_t Animator::Stepping() { return TheSteps().Stepped.size(); }

void Animator::StepAll() {
  Steps& steps = TheSteps();
  steps.Before = std::exchange(steps.Latest, Time::Now());
  // As with handlers of a frame, one that wakes during the steps is stepped in its turn, if that is still to come, and
  // one that first woke during them waits for the next frame.
  const std::uint64_t last = steps.LastOrder;
  for (auto next = steps.Stepped.begin(); next != steps.Stepped.end() && next->first <= last;
       next = steps.Stepped.upper_bound(*steps.Turn)) {
    steps.Turn = next->first;
    Animator& animator = *next->second;
    try {
      if (animator.IsAlive()) animator.Update();
    } catch (...) {
      EngineLog::Exception(std::current_exception());
    }
  }
  steps.Turn.reset();
}

void Animator::OnEnable() {
  _resting = false;
  if (!std::exchange(_stepped, true)) TheSteps().Stepped.emplace(_order, this);
}

void Animator::OnDisable() {
  // It was not stepped while inactive, and so its time does not grow.
  _time = Elapsed();
  _resting = false;
  if (std::exchange(_stepped, false)) TheSteps().Stepped.erase(_order);
  if (!_keepsState && !GetNode().IsActiveInHierarchy()) Enter(*_clips.front());
}

Seconds Animator::Elapsed() const {
  if (!_resting) return _time;
  // Those whose turn is still to come in the steps under way have not been stepped by them yet.
  const Steps& steps = TheSteps();
  const Seconds upTo = steps.Turn && *steps.Turn < _order ? steps.Before : steps.Latest;
  return _time + (upTo - _restedAt) * _speed;
}

bool Animator::AtRest() {
  const AnimationClip& clip = *_current;
  return !clip.Loops && _speed >= 0 && _cuedUntil >= clip.Length && clip.Next.empty() && _triggers.empty() &&
         std::ranges::none_of(clip.Cues, [&](const AnimationClip::Cue& cue) { return cue.Time > _cuedUntil; }) &&
         NextClip() == nullptr;
}

void Animator::Rest() {
  _resting = true;
  _restedAt = TheSteps().Latest;
  _stepped = false;
  TheSteps().Stepped.erase(_order);
}

void Animator::Wake() {
  if (!_resting) return;
  _time = _cuedUntil = Elapsed();
  _resting = false;
  _stepped = true;
  TheSteps().Stepped.emplace(_order, this);
}

void Animator::SetSpeed(float speed) {
  // Its time grows at the speed it had until now.
  Wake();
  _speed = speed;
}

TemplateValue Animator::Parameter(std::string_view name) const {
  return TemplateValue(ParametersOf(GetNode()).value(ToQt(name)));
}

bool Animator::HasParameter(std::string_view name) const { return ParametersOf(GetNode()).contains(ToQt(name)); }

bool Animator::HasTrigger(std::string_view name) const {
  return std::ranges::any_of(DeclaredClips(GetNode()),
                             [&](const QObject* clip) { return clip->property("trigger").toString() == ToQt(name); });
}

bool Animator::HasCue(std::string_view name) const {
  const auto added = [&](const auto& clip) { return std::ranges::count(clip->Cues, name, &AnimationClip::Cue::Event); };
  return std::ranges::any_of(_clips, added) ||
         std::ranges::any_of(DeclaredClips(GetNode()), [&](QObject* clip) { return DeclaresCue(*clip, name); });
}

void Animator::Expect(const AnimatorNames& names) const {
  const auto lacking = [&](const std::vector<std::string_view>& some, auto has) {
    const auto missing = std::ranges::find_if(some, [&](std::string_view name) { return !(this->*has)(name); });
    return missing == some.end() ? std::optional<std::string_view>() : std::optional(*missing);
  };
  if (const auto name = lacking(names.Parameters, &Animator::HasParameter)) {
    throw WiringError(fmt::format("the animator has no parameter {}", *name));
  }
  if (const auto name = lacking(names.Triggers, &Animator::HasTrigger)) {
    throw WiringError(fmt::format("the animator has no trigger {}", *name));
  }
  if (const auto name = lacking(names.Cues, &Animator::HasCue)) {
    throw WiringError(fmt::format("the animator has no cue {}", *name));
  }
}

void Animator::SetParameter(std::string_view name, const QVariant& value) {
  QVariantMap parameters = ParametersOf(GetNode());
  if (!parameters.contains(ToQt(name))) return EngineLog::Error(fmt::format("The animator has no parameter {}", name));
  parameters[ToQt(name)] = value;
  GetNode().Item().setProperty("parameters", parameters);
  Wake();
}

void Animator::SetBool(std::string_view name, bool value) { SetParameter(name, value); }
void Animator::SetInteger(std::string_view name, int value) { SetParameter(name, value); }
void Animator::SetFloat(std::string_view name, float value) { SetParameter(name, double{value}); }

void Animator::SetTrigger(std::string_view name) {
  if (std::ranges::find(_clips, name, &AnimationClip::Trigger) == _clips.end()) {
    return EngineLog::Error(fmt::format("The animator has no trigger {}", name));
  }
  _triggers.emplace(name);
  Wake();
}

AnimationClip& Animator::ClipNamed(std::string_view state) const {
  auto clip = std::ranges::find(_clips, state, &AnimationClip::Name);
  // A state may be named with its layer in front, as "Base Layer.shipped"; the template has one layer.
  if (const auto dot = state.rfind('.'); clip == _clips.end() && dot != std::string_view::npos) {
    clip = std::ranges::find(_clips, state.substr(dot + 1), &AnimationClip::Name);
  }
  if (clip == _clips.end()) throw WiringError(fmt::format("The animator has no state {}", state));
  return **clip;
}

void Animator::Play(std::string_view state, float normalizedTime) {
  Enter(ClipNamed(state));
  _time = _current->Length * normalizedTime;
  _cuedUntil += _time;
  _current->Show(_time);
}

bool Animator::HasState(std::string_view state) const {
  return std::ranges::count(_clips, state, &AnimationClip::Name) > 0;
}

std::string Animator::State() const { return _current->Name; }
float Animator::NormalizedTime() const {
  return StateLength() > 0s ? static_cast<float>(Elapsed() / StateLength()) : 1;
}
Seconds Animator::StateLength() const { return _current->Length; }
Seconds Animator::ClipLength(std::string_view state) const { return ClipNamed(state).Length; }

Subscription Animator::OnEvent(std::string name, Callback<void(int)> handler) {
  if (!HasCue(name)) EngineLog::Error(fmt::format("The animator has no cue {}", name));
  return _cuePassed.Subscribe(handler.Owner(), [=](const std::string& passed, int value) {
    if (passed == name) handler(value);
  });
}

void Animator::AddCue(std::string_view state, Seconds time, std::string name, int value) {
  auto& cues = ClipNamed(state).Cues;
  cues.insert(std::ranges::upper_bound(cues, time, {}, &AnimationClip::Cue::Time), {time, std::move(name), value});
  Wake();
}

void Animator::ClearCues() {
  for (const auto& clip : _clips) clip->Cues.clear();
}

void Animator::Enter(AnimationClip& clip) {
  Wake();
  _current = &clip;
  _time = 0s;
  _cuedUntil = BeforeStart;
  clip.Show(_time);
}

AnimationClip* Animator::NextClip() {
  for (const auto& clip : _clips) {
    if (!clip->From.empty() && std::ranges::count(clip->From, _current->Name) == 0) continue;
    const std::optional<bool> condition = clip->Condition();
    const bool enters = clip->Trigger.empty() ? condition == true && clip.get() != _current
                                              : condition != false && _triggers.erase(clip->Trigger) > 0;
    if (enters) return clip.get();
  }
  const bool playedThrough = _cuedUntil >= _current->Length;
  return playedThrough && !_current->Next.empty() ? &ClipNamed(_current->Next) : nullptr;
}

void Animator::Update() {
  if (AnimationClip* next = NextClip()) Enter(*next);
  const AnimationClip& clip = *_current;
  _time += Time::Delta() * _speed;
  const Seconds from = std::exchange(_cuedUntil, _time);
  if (from < clip.Length || clip.Loops) clip.Show(_time);

  const bool repeats = clip.Loops && clip.Length > 0s;
  const Seconds until = _time;
  for (int loop = repeats ? static_cast<int>(from / clip.Length) : 0; loop <= (repeats ? until / clip.Length : 0);
       ++loop) {
    for (const AnimationClip::Cue& cue : clip.Cues) {
      const Seconds due = clip.Length * loop + cue.Time;
      if (due > from && due <= until) _cuePassed.Raise(cue.Event, cue.Value);
    }
  }
  // A cue's handler may have told it something, or disabled it.
  if (_stepped && AtRest()) Rest();
}

}  // namespace Platform
