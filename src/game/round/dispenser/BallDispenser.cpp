/*
 * Lays out the row of drawn balls and moves each ball through it. Applying the model sizes the
 * frame and works out the path, places the latest balls already drawn without animation, and then
 * follows the collection for new ones. Each ball is fetched asynchronously from the factory, joins
 * the list and rolls to its slot; once the row is full, the oldest leaves at the left and goes
 * back to the factory. The presenter turns draws and arrivals into signals.
 */
#include "game/round/dispenser/BallDispenser.h"

#include <cmath>
#include <numbers>

#include "engine/core/DynamicInjection.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/signals/SignalBus.h"
#include "game/round/IGameUIFactory.h"
#include "game/round/RoundAudioSignals.h"
#include "game/round/dispenser/BingoBallComponent.h"
#include "game/round/domain/CardGeometry.h"

namespace Plumtide::Scenes::Game::UI::BallDispenser {

std::vector<Vector2> Components::BallDispenserCurveComponent::SampleCurvePoints(float sampleRadius) const {
  return SampleCurvePoints(GetNode().LocalPosition(), sampleRadius);
}

std::vector<Vector2> Components::BallDispenserCurveComponent::SampleCurvePoints(Vector2 centre,
                                                                                float sampleRadius) const {
  // At least two points, as the angle is divided by count - 1. Five points lie at 0, -22.5, -45,
  // -67.5 and -90 degrees.
  const int count = std::max(*_sampleCount, 2);
  std::vector<Vector2> points;
  for (int i = 0; i < count; ++i) {
    const float angle = -std::numbers::pi_v<float> / 2 * static_cast<float>(i) / static_cast<float>(count - 1);
    points.push_back(centre + Vector2{std::cos(angle), std::sin(angle)} * sampleRadius);
  }
  return points;
}

void BallDispenserComponentView::OnModelApplied(const std::shared_ptr<BallDispenserComponentModel>& model) {
  _gameUIFactory = Engine::Core::DynamicInjection::TryResolve<IGameUIFactory>();
  // Must be set before InitializeView, which sizes the frame by it. At least 1, so that the last
  // slot is never -1.
  _ballAmount = std::max(model->BallDispenseConfig.BallLimit, 1);
  InitializeView();

  const int count = model->BallNumbers.Count();
  // Just the balls that still fit: with 12 drawn and a limit of 5, it starts at index 7.
  for (int i = std::max(0, count - _ballAmount); i < count; ++i) AddNewBall(model->BallNumbers[i], true);
  model->BallNumbers.Added.Subscribe(
      _ballSubscription, [this](const ReactiveCollection<int>::Change& added) { AddNewBall(added.Value, false); });
}

void BallDispenserComponentView::InitializeView() {
  // The view's pivot is the left end of the row, at the middle of the frame's height. The frame grows to the right
  // to hold the row, and takes the chute, which hangs at its right edge, along.
  Node& frame = *_resizedRectTransform;
  const float ballSize = *_ballSize;
  _halfRectHeight = frame.Size().Y * 0.5f;
  const Vector2 chute = _curveComponent->GetNode().LocalPosition();
  const float width = frame.Size().X;
  // Puts the chute's centre over the middle of the last slot, plus the extra width. With a width
  // of 300, the chute at 250, balls of 100 and 5 slots, the frame becomes 50 + 450 = 500 wide and
  // the chute moves to 450, which is also the middle of slot 4.
  const float widened = *_xSizeExtendAmount + (width - chute.X + ballSize * (static_cast<float>(_ballAmount) - 0.5f));
  frame.SetSizeDelta({frame.SizeDelta().X + widened - width, frame.SizeDelta().Y});
  const Vector2 centre{chute.X + widened - width, chute.Y};

  // Reaches from the chute's centre down to the frame's bottom edge, so the curve ends at the
  // height of the row.
  const float radius = centre.Y + _halfRectHeight;
  _startPosition = ToBallSpace({centre.X + radius, ballSize * 0.5f});
  // One ball width to the left of slot 0, outside the frame.
  _endPosition = ToBallSpace({-ballSize * 0.5f, -_halfRectHeight});
  _curvePoints.clear();
  for (const Vector2 point : _curveComponent->SampleCurvePoints(centre, radius))
    _curvePoints.push_back(ToBallSpace(point));

  // The length of the drop and the chute, which is the same for every ball. Only the run along the
  // row differs by slot.
  _startDistance = (_curvePoints.front() - _startPosition).Length();
  for (std::size_t i = 1; i < _curvePoints.size(); ++i)
    _startDistance += (_curvePoints[i] - _curvePoints[i - 1]).Length();
}

Vector2 BallDispenserComponentView::ToBallSpace(Vector2 local) const { return local - _ballParent->LocalPosition(); }

Vector2 BallDispenserComponentView::GetDestinationForBallIndex(int index) const {
  return ToBallSpace({*_ballSize * 0.5f + *_ballSize * static_cast<float>(index), -_halfRectHeight});
}

// Disposing the view renews the scope and so cancels a fetch that is still waiting here.
Task<> BallDispenserComponentView::AddNewBall(int number, bool skipAnimation) {
  if (number < 1 || number > BallCount) {
    CVLog::LogError(PTDLogType::Game, "The dispenser has no ball {0}", number);
    co_return;
  }
  if (!_gameUIFactory) co_return;
  const BingoBallRequest request =
      co_await WithCancellation(_gameUIFactory->RequestBingoBall(), _ballSubscription.Token());
  if (!request.Ball) co_return;
  BingoBallComponent& ball = *request.Ball;
  // A reused ball keeps the settings that it got when it was new.
  if (request.IsNew) ball.SetConfigValues(Model->BallDispenseConfig);
  ball.GetNode().SetParent(*_ballParent);
  ball.GetNode().SetScale({1, 1});
  ball.SetPosition(_startPosition);
  // DisplayNewBall counts on the new ball being last in the list.
  _balls.push_back(request.Ball);
  DisplayNewBall(ball, number, skipAnimation);
}

void BallDispenserComponentView::DisplayNewBall(BingoBallComponent& ball, int number, bool skipAnimation) {
  int slot = static_cast<int>(_balls.size()) - 1;
  // With 5 slots, the sixth ball makes the list 6 long. The oldest is taken out, the next four
  // shift to slots 0 to 3, and the new one takes slot 4.
  if (_isDisplayFull) {
    slot = _ballAmount - 1;
    const Ref<BingoBallComponent> oldest = _balls.front();
    _balls.erase(_balls.begin());
    const auto giveBack = [this](BingoBallComponent& leaving) {
      if (_gameUIFactory) _gameUIFactory->ReturnBingoBall(&leaving);
    };
    // Passed as the kill action, so the ball is given back however its move ends, and also when
    // the animation is skipped.
    oldest->MoveToPositions({_endPosition}, false, skipAnimation, {this, giveBack}, {}, -1,
                            *_horizontalSpeedMultiplier);
    // Stops before the last entry, which is the new ball and gets its own path below.
    for (int i = 0; i + 1 < std::ssize(_balls); ++i) {
      _balls[i]->MoveToPositions({GetDestinationForBallIndex(i)}, false, skipAnimation, {}, {}, -1,
                                 *_horizontalSpeedMultiplier);
    }
  }

  ball.SetPosition(_startPosition);
  ball.SetNumber(number);
  std::vector<Vector2> path = _curvePoints;
  const Vector2 destination = GetDestinationForBallIndex(slot);
  path.push_back(destination);
  // Passed as the completion action, which a skipped animation does not run. Balls restored with
  // the model therefore raise no event.
  const auto arrived = [this, number](BingoBallComponent& rested) {
    BallStoppedRolling.Raise(number);
    rested.TriggerNewBall();
  };
  // The curve ends at the height of the row, so the rest is a plain difference in X. From a chute
  // at 450 to slot 0 at 50 that adds 400.
  ball.MoveToPositions(std::move(path), true, skipAnimation, {}, {this, arrived},
                       _startDistance + (_curvePoints.back().X - destination.X), 1);

  // Set only after the move, so the ball that fills the last slot pushes none out; the next one
  // does.
  if (!_isDisplayFull && std::ssize(_balls) >= _ballAmount) _isDisplayFull = true;
}

void BallDispenserComponentView::OnDispose() { _ballSubscription.Renew(); }

BallDispenserComponentPresenter::BallDispenserComponentPresenter(Ref<BallDispenserComponentView> view,
                                                                 std::shared_ptr<BallDispenserComponentModel> model,
                                                                 const ReactiveCollection<int>& drawnBalls,
                                                                 ISignalSender& signalSender)
    : PanelPresenter(std::move(view), std::move(model)), _drawnBalls(drawnBalls), _signalSender(signalSender) {}

void BallDispenserComponentPresenter::OnApplyView(BallDispenserComponentView& view) {
  // Sent on the draw itself, without waiting for the view to fetch or move a ball.
  _drawnBalls.Added.Subscribe(_ballSubscription, [this] { OnNewBallRolled(); });
  view.BallStoppedRolling.Subscribe(_ballSubscription, [this](int number) { ViewOnBallStoppedRolling(number); });
}

void BallDispenserComponentPresenter::OnNewBallRolled() { _signalSender.SendEmpty<Signals::NewBallRolling>(); }

void BallDispenserComponentPresenter::ViewOnBallStoppedRolling(int number) {
  _signalSender.Send(Signals::VoiceOvers::NewBallInPlaceVoiceOver{.BallNumber = number});
  _signalSender.SendEmpty<Signals::BallStoppedRolling>();
}

}  // namespace Plumtide::Scenes::Game::UI::BallDispenser
