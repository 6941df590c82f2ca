/*
 * Turns experience into a level number and the fill of a bar, either at once or as a timed count.
 * `Initialize` supplies the table; after that `SetToExperience` jumps, while `AnimateToExperience`
 * runs a tween that goes through `Step` and `GainLevel` and finishes in `EndCount`. The shown
 * values follow the count step by step, so a new count can start from the middle of an old one.
 * Drawing the fill, from 0 to 1, is left to the derived classes.
 */
#include "ui/topbar/LevelVisualizerComponent.h"

#include "platform/animation/Tweens.h"
#include "protocol/common/LevelCommands.h"
#include "ui/topbar/ILevelStrategy.h"

namespace Plumtide::Scenes::Generic::UI::TopBar::LevelVisualizer {
namespace {

constexpr Seconds ScaleTime = 0.25s;
constexpr Seconds PunchTime = 0.3s;

}  // namespace

void LevelVisualizerComponent::Initialize(const Nio::Segment* lpsSegment, std::int64_t experience) {
  _lpsSegment = lpsSegment != nullptr ? std::make_shared<Nio::Segment>(*lpsSegment) : nullptr;
  SetToExperience(experience);
}

int LevelVisualizerComponent::LevelAt(std::int64_t experience) const {
  return _levelStrategy->GetLevel(_lpsSegment.get(), experience);
}

float LevelVisualizerComponent::ProgressAt(std::int64_t experience) const {
  return _levelStrategy->GetLevelProgress(_lpsSegment.get(), experience) / 100.0f;
}

// Needs `_lpsSegment` to be set, which `AnimateToExperience` checks before it starts a count.
bool LevelVisualizerComponent::IsLastLevel(int level) const {
  const auto& levels = _lpsSegment->levels;
  return levels && !levels->empty() && levels->back().num == level;
}

void LevelVisualizerComponent::SetToExperience(std::int64_t experience) {
  // A count that went on would carry the bar back to its own target.
  if (_levelTween.IsActive()) {
    _levelTween.Kill();
    // The count was cut short, so the scale that it enlarged is brought back here.
    EndCount();
  }

  const int previous = _shownLevel;
  _targetExperience = _shownExperience = experience;
  if (_lpsSegment) {
    _shownLevel = LevelAt(experience);
    _shownLevelPercentage = ProgressAt(experience);
  }
  _levelText->SetText(std::to_string(_shownLevel));
  SetProgress(_shownLevelPercentage);
  if (previous < _shownLevel) LeveledUp.Raise(_shownLevel, false);
}

void LevelVisualizerComponent::SetToLevel(int level) {
  _levelText->SetText(std::to_string(level));
  SetProgress(1);
}

Seconds LevelVisualizerComponent::AnimateToExperience(std::int64_t experience) {
  // Zero gets through even as a repeat, as it is also the target before any was set.
  if (!_lpsSegment || (experience != 0 && experience == _targetExperience)) return 0s;
  if (_shownExperience >= experience) {
    SetToExperience(experience);
    return 0s;
  }

  _targetExperience = experience;
  Count count{_shownLevel, LevelAt(experience), _shownLevelPercentage, ProgressAt(experience), _shownExperience};
  // The levels on the way are added to the end position: from level 3 at 0.5 to level 5 at 0.25,
  // the count runs from 0.5 to 2.25. Halfway `Step` is at 1.375, which shows level 4 with the bar
  // at 0.375.
  count.To += static_cast<float>(count.TargetLevel - count.StartLevel);
  // The last level counts as complete, but there is no way through it.
  if (count.TargetLevel > count.StartLevel && IsLastLevel(count.TargetLevel)) count.To -= 1;

  if (*_scaleOnAnimating) {
    _scaleTween.Kill();
    _scaleTween = Tweens::Scale(*_levelUpScaleTransform, {*_animatingScale, *_animatingScale}, ScaleTime);
  }
  _levelTween.Kill();
  _levelTween = Tween(this, *_animationTime, {this, [this, count](float time) { Step(count, time); }})
                    .OnComplete({this, &LevelVisualizerComponent::EndCount});
  return *_animationTime;
}

void LevelVisualizerComponent::Step(const Count& count, float time) {
  const auto gained = static_cast<double>(_targetExperience - count.StartExperience);
  _shownExperience = count.StartExperience + static_cast<std::int64_t>(gained * time);
  // On the last level just the experience goes on counting; number and bar stay.
  if (IsLastLevel(_shownLevel)) return;

  const float position = Lerp(count.From, count.To, time);
  const int wholeLevels = static_cast<int>(position);
  const int reached = std::min(count.StartLevel + wholeLevels, count.TargetLevel);
  if (reached > _shownLevel) GainLevel(reached);
  _shownLevelPercentage = IsLastLevel(_shownLevel) ? 1 : position - static_cast<float>(wholeLevels);
  SetProgress(_shownLevelPercentage);
}

// A step that passes several levels comes here once, with the highest, so `LeveledUp` is not
// raised for those between.
void LevelVisualizerComponent::GainLevel(int level) {
  _shownLevel = level;
  _levelText->SetText(std::to_string(level));
  LeveledUp.Raise(level, true);
  if (!_levelUpScaleTransform) return;
  _levelUpTween.Kill(/*complete=*/true);
  _scaleTween.Complete();
  _levelUpTween = Tweens::PunchScale(*_levelUpScaleTransform, {*_levelUpPunchScale, *_levelUpPunchScale}, PunchTime);
}

void LevelVisualizerComponent::EndCount() {
  if (!*_scaleOnAnimating) return;
  _levelUpTween.Kill(/*complete=*/true);
  _scaleTween.Kill();
  _scaleTween = Tweens::Scale(*_levelUpScaleTransform, {1, 1}, ScaleTime);
}

}  // namespace Plumtide::Scenes::Generic::UI::TopBar::LevelVisualizer
