#pragma once

// The drawn balls of a round: each new one drops in at the right, rolls down a chute and along the row to its slot.

#include <vector>

#include "engine/views/PanelPresenter.h"
#include "framework/core/Namespaces.h"
#include "game/modes/domain/GameModeRules.h"
#include "platform/reactive/ReactiveCollection.h"
#include "platform/scene/Wired.h"

namespace CV::Framework::Core::Signals {
class ISignalSender;
}  // namespace CV::Framework::Core::Signals

namespace Plumtide::Scenes::Game {
class IGameUIFactory;
}  // namespace Plumtide::Scenes::Game

namespace Plumtide::Scenes::Game::UI::BallDispenser::Components {

class BingoBallComponent;

/// The quarter circle down which a new ball rolls.
class BallDispenserCurveComponent final : public Component {
 public:
  float Radius() const { return *_radius; }
  /// From the point right of the chute's centre, clockwise, to the point below it; in the space of its parent.
  std::vector<Vector2> SampleCurvePoints(float sampleRadius) const;
  std::vector<Vector2> SampleCurvePoints(Vector2 centre, float sampleRadius) const;

 private:
  Wired<float> _radius{this, "radius", 100};
  Wired<int> _sampleCount{this, "sampleCount", 5};
};

}  // namespace Plumtide::Scenes::Game::UI::BallDispenser::Components

namespace Plumtide::Scenes::Game::UI::BallDispenser {

using Components::BingoBallComponent;

class BallDispenserComponentModel final : public Engine::Core::PanelModel {
 public:
  /// The balls must outlive it.
  BallDispenserComponentModel(const ReactiveCollection<int>& ballNumbers,
                              Services::Game::Domain::Config::BallDispenseConfig config)
      : BallDispenseConfig(std::move(config)), BallNumbers(ballNumbers) {}

  const Services::Game::Domain::Config::BallDispenseConfig BallDispenseConfig;
  /// In the order in which they were drawn.
  const ReactiveCollection<int>& BallNumbers;
};

class BallDispenserComponentView final : public Engine::Core::PanelView<BallDispenserComponentModel> {
 public:
  /// The newest ball has come to rest in its slot.
  Event<int> BallStoppedRolling;
  /// The newest ball, if any.
  Ref<BingoBallComponent> LastBall() const { return _balls.empty() ? Ref<BingoBallComponent>() : _balls.back(); }
  const std::vector<Ref<BingoBallComponent>>& Balls() const { return _balls; }
  /// Where the ball of that slot rests, in the space of the balls' parent.
  Vector2 GetDestinationForBallIndex(int index) const;

 private:
  void OnModelApplied(const std::shared_ptr<BallDispenserComponentModel>& model) override;
  void OnDispose() override;

  void InitializeView();
  Task<> AddNewBall(int number, bool skipAnimation);
  void DisplayNewBall(BingoBallComponent& ball, int number, bool skipAnimation);
  /// From the view's space to that of the balls' parent.
  Vector2 ToBallSpace(Vector2 local) const;

  Wired<float> _xSizeExtendAmount{this, "xSizeExtendAmount", 0};
  Wired<float> _horizontalSpeedMultiplier{this, "horizontalSpeedMultiplier", 2};
  /// Only its width counts here.
  Wired<float> _ballSize{this, "ballSize"};
  Wired<Node> _resizedRectTransform{this, "resizedRectTransform"};
  Wired<Node> _ballParent{this, "ballParent"};
  Wired<Components::BallDispenserCurveComponent> _curveComponent{this, "curveComponent"};

  std::shared_ptr<IGameUIFactory> _gameUIFactory;
  /// Oldest first.
  std::vector<Ref<BingoBallComponent>> _balls;
  std::vector<Vector2> _curvePoints;
  Vector2 _startPosition;
  Vector2 _endPosition;
  /// The new balls' subscription, and the fetching of balls that it has started.
  Scope _ballSubscription{this};
  int _ballAmount = 1;
  float _halfRectHeight = 0;
  float _startDistance = 0;
  bool _isDisplayFull = false;
};

/// Announces each new ball, and its number once it is in place.
class BallDispenserComponentPresenter final
    : public Engine::Core::PanelPresenter<BallDispenserComponentView, BallDispenserComponentModel> {
 public:
  BallDispenserComponentPresenter(Ref<BallDispenserComponentView> view,
                                  std::shared_ptr<BallDispenserComponentModel> model,
                                  const ReactiveCollection<int>& drawnBalls, ISignalSender& signalSender);

 private:
  void OnApplyView(BallDispenserComponentView& view) override;
  void OnDispose() override { _ballSubscription.Renew(); }

  void OnNewBallRolled();
  void ViewOnBallStoppedRolling(int number);

  const ReactiveCollection<int>& _drawnBalls;
  ISignalSender& _signalSender;
  Scope _ballSubscription{this};
};

}  // namespace Plumtide::Scenes::Game::UI::BallDispenser
