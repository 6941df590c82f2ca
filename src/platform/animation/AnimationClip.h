#pragma once

#include <QObject>

#include "platform/animation/AnimatedProperty.h"
#include "platform/math/Ease.h"
#include "platform/scene/TemplateValue.h"

namespace Platform {

/// One `Clip` of an animator, read from its template: the tracks and cues of a state, and the ways into it.
class AnimationClip {
 public:
  struct Cue {
    Seconds Time;
    std::string Event;
    int Value = 0;
    DESCRIBE(Cue, (), (Time, Event, Value))
  };

  explicit AnimationClip(QObject& declaration);

  /// Whether the template's `when` holds now. Nothing if it has none.
  std::optional<bool> Condition() const;
  /// From now on `Condition` keeps what it read until `ConditionChanged`, which the template's `whenChanged` calls.
  void KeepCondition() { _keepsCondition = true; }
  void ConditionChanged() { _condition.reset(); }
  void Show(Seconds time) const;

  std::string Name;
  std::string Trigger;
  /// The states from which this one can be entered; any other one if empty.
  std::vector<std::string> From;
  std::string Next;
  bool Loops = false;
  Seconds Length{};
  std::vector<Cue> Cues;

 private:
  struct Track {
    AnimatedProperty Property;
    std::vector<Seconds> Times;
    QVariantList Values;
    Ease Easing;
  };

  void AddTrack(const QObject& declaration, const TemplateValue& track);

  QObject& _declaration;
  std::vector<Track> _tracks;
  bool _keepsCondition = false;
  mutable std::optional<std::optional<bool>> _condition;
};

}  // namespace Platform
