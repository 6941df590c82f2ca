#include "platform/animation/AnimationClip.h"

#include <QJSValue>
#include <QQmlListReference>

namespace Platform {

AnimationClip::AnimationClip(QObject& declaration) : _declaration(declaration) {
  const TemplateValue clip(QVariant::fromValue(&declaration));
  clip.Member("name").Read(Name);
  clip.Member("trigger").Read(Trigger);
  clip.Member("from").Read(From);
  clip.Member("next").Read(Next);
  clip.Member("loops").Read(Loops);
  clip.Member("length").Read(Length);

  const QQmlListReference parts(&declaration, "parts");
  for (qsizetype i = 0; i < parts.count(); ++i) {
    const TemplateValue part(QVariant::fromValue(parts.at(i)));
    if (parts.at(i)->property("event").isValid()) {
      Length = std::max(Length, Cues.emplace_back(part.As<Cue>()).Time);
    } else {
      AddTrack(*parts.at(i), part);
    }
  }
  std::ranges::stable_sort(Cues, {}, &Cue::Time);
}

void AnimationClip::AddTrack(const QObject& declaration, const TemplateValue& track) {
  const Track& added = _tracks.emplace_back(
      AnimatedProperty(declaration), track.Member("times").As<std::vector<Seconds>>(),
      declaration.property("values").value<QJSValue>().toVariant().toList(), track.Member("ease").As<Ease>());
  if (!added.Property.IsValid() || added.Times.empty() || std::ssize(added.Times) != added.Values.size()) {
    throw WiringError(fmt::format("A track of the clip {} needs a property, and as many times as values", Name));
  }
  Length = std::max(Length, added.Times.back());
}

std::optional<bool> AnimationClip::Condition() const {
  if (_keepsCondition && _condition) return *_condition;
  const QVariant when = _declaration.property("when");
  const std::optional<bool> condition = when.isValid() ? std::optional(when.toBool()) : std::nullopt;
  if (_keepsCondition) _condition = condition;
  return condition;
}

void AnimationClip::Show(Seconds time) const {
  if (Loops && Length > 0s) time = Seconds(std::fmod(time.count(), Length.count()));
  for (const Track& track : _tracks) {
    const auto last = std::ssize(track.Times) - 1;
    const auto to = std::min(std::ranges::upper_bound(track.Times, time) - track.Times.begin(), last);
    const auto from = std::max<std::ptrdiff_t>(to - 1, 0);
    const Seconds span = track.Times[to] - track.Times[from];
    const float progress = span > 0s ? static_cast<float>((time - track.Times[from]) / span) : 1;
    track.Property.Write(track.Values[from], track.Values[to], Evaluate(track.Easing, progress));
  }
}

}  // namespace Platform
