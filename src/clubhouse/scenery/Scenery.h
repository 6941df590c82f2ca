#pragma once

#include "clubhouse/factory/IClubhouseFactory.h"
#include "platform/animation/Animator.h"
#include "platform/animation/WiredAnimator.h"
#include "platform/core/ScheduledCall.h"
#include "platform/scene/Wired.h"
#include "platform/widgets/Image.h"

// What makes the map look lived in: parked cars of random looks, and animations that change at random moments.
namespace Plumtide::Scenes::Clubhouse::UI::Scenery {

using Factory::IClubhouseFactory;

/// A car that is there or not, and of a random colour.
class CarRandomizer final : public Component {
 public:
  Task<> SetRandomSprite();

 private:
  Wired<Domain::CarDirection> _carDirection{this, "carDirection"};
  Wired<Image> _carRenderer{this, "carRenderer"};
  Wired<Node> _carBody{this, "carBody"};
  /// From 0 to 1.
  Wired<float> _chanceOfNoCar{this, "chanceOfNoCar", 0.2f};
  IClubhouseFactory* _clubhouseFactory = nullptr;
  std::shared_ptr<IClubhouseFactory> _factoryOwner;
};

/// Switches its animator between random states, each time the animation asks, after a random pause.
class RandomAnimation : public Component {
 public:
  void SetRandomState();
  int RandomState() const { return _randomState; }

 protected:
  void Start() override;
  void OnDestroy() override { _delayedTween.Cancel(); }

  WiredAnimator _animator{
      this,
      "animator",
      nullptr,
      {.Parameters = {"animState"}, .Triggers = {"changeState"}, .Cues = {"SetRandomState", "RandomizeCar"}}};

 private:
  void ChangeState();

  Wired<int> _maxAnimStates{this, "maxAnimStates", 2};
  Wired<float> _minDelay{this, "minDelay", 0};
  Wired<float> _maxDelay{this, "maxDelay", 0};
  Wired<bool> _startDelay{this, "startDelay", false};
  ScheduledCall _delayedTween;
  bool _firstTime = true;
  int _randomState = 0;
};

/// Gives each of its cars a look when it starts, and a new one whenever the animation asks.
class RandomAnimationVehicles final : public RandomAnimation {
 public:
  void RandomizeCar(int index);

 private:
  void Start() override;

  WiredList<CarRandomizer> _carRandomizers{this, "carRandomizers", {}};
};

}  // namespace Plumtide::Scenes::Clubhouse::UI::Scenery
