#pragma once

#include <cstdint>
#include <memory>

#include "platform/scene/Wired.h"
#include "platform/tweens/Tween.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"

namespace Nio {
struct Segment;
}
namespace CV::Framework::Profile {
class ILevelStrategy;
}

namespace Plumtide::Scenes::Generic::UI::TopBar::LevelVisualizer {

/// A level's number, and a bar of the way to the next. It can count up through any number of levels.
class LevelVisualizerComponent : public Component {
 public:
  /// Takes a copy of the table of levels. Without one it shows level 0.
  void Initialize(const Nio::Segment* lpsSegment, std::int64_t experience = 0);

  void SetToExperience(std::int64_t experience);
  /// Gives the time that the count takes; 0 if the bar jumps, as it does downwards.
  Seconds AnimateToExperience(std::int64_t experience);
  /// Shows the number with a full bar. The next count still starts from where the bar was.
  void SetToLevel(int level);
  void CompleteLevelTweens() { _levelTween.Complete(); }

  std::int64_t TargetExperience() const { return _targetExperience; }
  float ShownLevelPercentage() const { return _shownLevelPercentage; }
  /// Where reward particles fly to.
  virtual Node& AnimationTargetTransform() const = 0;

  /// The shown level has risen, by counting or not.
  Event<int, bool> LeveledUp;

 protected:
  virtual void SetProgress(float progress) = 0;

 private:
  /// One count. Its positions are in levels, from the start of `StartLevel`.
  struct Count {
    int StartLevel;
    int TargetLevel;
    float From;
    float To;
    std::int64_t StartExperience;
  };

  int LevelAt(std::int64_t experience) const;
  float ProgressAt(std::int64_t experience) const;
  bool IsLastLevel(int level) const;
  void Step(const Count& count, float time);
  void GainLevel(int level);
  void EndCount();

  Inject<CV::Framework::Profile::ILevelStrategy> _levelStrategy;
  Wired<Label> _levelText{this, "levelText"};
  Wired<Node> _levelUpScaleTransform{this, "levelUpScaleTransform", nullptr};
  Wired<Seconds> _animationTime{this, "animationTime", 2s};
  Wired<float> _levelUpPunchScale{this, "levelUpPunchScale", 0.3f};
  Wired<bool> _scaleOnAnimating{this, "scaleOnAnimating", false};
  Wired<float> _animatingScale{this, "animatingScale", 2};

  std::shared_ptr<const Nio::Segment> _lpsSegment;
  Tween _levelTween;
  Tween _levelUpTween;
  Tween _scaleTween;
  std::int64_t _targetExperience = 0;
  std::int64_t _shownExperience = 0;
  int _shownLevel = 0;
  float _shownLevelPercentage = 0;
};

class LevelImageComponent final : public LevelVisualizerComponent {
 public:
  Node& AnimationTargetTransform() const override { return _levelFillImage->GetNode(); }

 private:
  void SetProgress(float progress) override { _levelFillImage->SetFillAmount(progress); }

  Wired<Image> _levelFillImage{this, "levelFillImage"};
};

class LevelSliderComponent final : public LevelVisualizerComponent {
 public:
  Node& AnimationTargetTransform() const override { return _levelFillSlider->GetNode(); }

 private:
  void SetProgress(float progress) override { _levelFillSlider->SetValue(progress); }

  Wired<Slider> _levelFillSlider{this, "levelFillSlider"};
};

}  // namespace Plumtide::Scenes::Generic::UI::TopBar::LevelVisualizer
