#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/Widget.h"

namespace Platform {

class AnimationClip;

/// The names that a view uses of an animator: the parameters that it sets, the triggers that it fires and the cues
/// that it hears. A view declares them with the animator's field (`WiredAnimator`), so that wiring checks them.
struct AnimatorNames {
  std::vector<std::string_view> Parameters;
  std::vector<std::string_view> Triggers;
  std::vector<std::string_view> Cues;
};

/// The handle of a `StateAnimator`: a template's states, each with a clip, and the parameters that lead from one to
/// another. It runs while its node is active, and starts over from its first state when that is activated again.
class Animator final : public Widget {
 public:
  Animator();
  ~Animator() override;

  // Naming a parameter that the template does not declare is logged as an error.
  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) const { return Parameter(name).As<bool>(); }
  int GetInteger(std::string_view name) const { return Parameter(name).As<int>(); }
  /// Stays set until a state takes it.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name) { _triggers.erase(std::string(name)); }

  void Play(std::string_view state, float normalizedTime = 0);
  float Speed() const { return _speed; }
  void SetSpeed(float speed);
  /// From now on it goes on where it was when its node is activated again.
  void KeepStateOnDisable() { _keepsState = true; }

  bool HasState(std::string_view state) const;
  /// As the template declares them; a cue also when `AddCue` has given it.
  bool HasParameter(std::string_view name) const;
  bool HasTrigger(std::string_view name) const;
  bool HasCue(std::string_view name) const;
  std::string State() const;
  /// Lengths of the clip since the state began; 1 or more once it has played through.
  float NormalizedTime() const;
  Seconds StateLength() const;
  Seconds ClipLength(std::string_view state) const;

  /// Calls back, with the cue's value, whenever a clip passes a `Cue` of that name. A name that no clip has, nor was
  /// given by `AddCue`, is logged as an error.
  Subscription OnEvent(std::string name, Callback<void(int)> handler);
  void AddCue(std::string_view state, Seconds time, std::string name, int value);
  void ClearCues();

  /// Throws a WiringError for the first of the names that the template lacks. Reads the template itself, so it may
  /// be asked before the animator wakes.
  void Expect(const AnimatorNames& names) const;

  /// How many animators are stepped each frame: those that are running and not at rest.
  static std::size_t Stepping();

 private:
  /// Steps the running animators that are not at rest, in the order in which they first woke.
  static void StepAll();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update();
  /// Whether nothing would change from one frame to the next but the time since its state began, until it is told
  /// something: a state that has played through to no next one, with no cue ahead and no trigger waiting, and no way
  /// into another state by what the conditions say now.
  bool AtRest();
  /// Leaves out the frames while at rest; `Wake` takes it back.
  void Rest();
  void Wake();
  /// The time since the state began, as it would have grown had the animator been stepped while at rest.
  Seconds Elapsed() const;
  void Enter(AnimationClip& clip);
  AnimationClip* NextClip();
  AnimationClip& ClipNamed(std::string_view state) const;
  TemplateValue Parameter(std::string_view name) const;
  void SetParameter(std::string_view name, const QVariant& value);

  std::vector<std::unique_ptr<AnimationClip>> _clips;
  AnimationClip* _current = nullptr;
  Seconds _time{};
  /// How far the cues have been raised; negative at the start of a state.
  Seconds _cuedUntil{};
  float _speed = 1;
  bool _keepsState = false;
  std::set<std::string> _triggers;
  Event<std::string, int> _cuePassed;
  /// Its place among the animators that are stepped: the order in which they first woke.
  std::uint64_t _order = 0;
  bool _stepped = false;
  bool _resting = false;
  /// When it came to rest, as the step that left it there saw the clock.
  Seconds _restedAt{};
};

}  // namespace Platform
