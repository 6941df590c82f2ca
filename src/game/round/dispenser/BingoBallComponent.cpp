/*
 * Shows a ball's number, letter and colour, and moves it along a path with a matching spin. A new
 * move first completes the one before, so it starts from where that one led. The length of the
 * path gives the number of turns, and the turns and the speed give the duration that the move and
 * the spin share.
 */
#include "game/round/dispenser/BingoBallComponent.h"

#include <cmath>
#include <numbers>

#include "framework/core/logging/PTDLogType.h"
#include "game/round/domain/CardGeometry.h"
#include "platform/animation/Tweens.h"

namespace Plumtide::Scenes::Game::UI::BallDispenser::Components {
namespace {

constexpr float FullTurn = 360;

float PathLength(Vector2 from, const std::vector<Vector2>& positions) {
  float length = 0;
  for (const Vector2 point : positions) {
    length += (point - std::exchange(from, point)).Length();
  }
  return length;
}

}  // namespace

void BingoBallComponent::SetConfigValues(const Services::Game::Domain::Config::BallDispenseConfig& config) {
  _ballSpeed = config.BallSpeed;
  // An unknown name is logged and leaves the easing as it was.
  if (const auto ease = ParseEnum<Ease>(config.AnimationType)) {
    _animationEaseType = *ease;
  } else {
    CVLog::LogError(PTDLogType::Game, "Server defined ease mode for bingo balls is not an existing ease mode");
  }
}

void BingoBallComponent::Start() { _letterText->SetActive(*_showLetter); }

void BingoBallComponent::SetNumber(int number) {
  _number = number;
  _numberText->SetText(std::to_string(number));
  // Balls 1 to 15 give column 0 and 61 to 75 give column 4. A number above 75 makes the letter
  // lookup throw.
  const auto column = static_cast<std::size_t>(ColumnOfBall(number));
  if (*_showLetter) _letterText->SetText(BingoLetters.at(column));
  if (*_changeColor && column < _coloredBallSprites->size()) _ballImage->SetSprite((*_coloredBallSprites)[column]);
}

void BingoBallComponent::SetPosition(Vector2 localPosition) {
  EndMoves();
  GetNode().SetLocalPosition(localPosition);
}

void BingoBallComponent::EndMoves() {
  // Completing runs the end of a roll, which may hand the ball back to its pool.
  _rotateTween.Complete();
  // Comes after the spin, because its callbacks may start a new roll, whose own spin must not be
  // completed here.
  _moveTween.Complete();
}

void BingoBallComponent::MoveToPositions(std::vector<Vector2> positions, bool shouldRotate, bool skipAnimation,
                                         BallAction onKill, BallAction onComplete, float distance,
                                         float speedMultiplier) {
  EndMoves();
  // With no points, neither callback runs.
  if (positions.empty()) return;
  if (skipAnimation) {
    GetNode().SetLocalPosition(positions.back());
    if (onKill) onKill(*this);
    return;
  }
  if (distance < 0) distance = PathLength(GetNode().LocalPosition(), positions);

  // One turn for every two ball widths of path: 1000 units with a width of 100 make 5 turns. At a
  // speed of 1 and a multiplier of 2 they take 2.5 seconds. The lower bound keeps the divisor
  // above zero.
  const float revolutions = distance / (2 * RectTransform().Size().X * GetNode().Scale().X);
  const Seconds duration{revolutions / std::max(_ballSpeed * speedMultiplier, 0.01f)};
  _moveTween = Tweens::LocalPath(GetNode(), std::move(positions), duration).SetEase(_animationEaseType);
  // Either may start the next roll of this ball, which replaces these.
  if (onComplete) _moveTween.OnComplete({this, [this, onComplete] { onComplete(*this); }});
  if (onKill) _moveTween.OnKill({this, [this, onKill] { onKill(*this); }});
  if (!shouldRotate) return;

  // Rolling to the left turns it anticlockwise; it starts off by as much as it will turn beyond whole turns.
  const float start = -(revolutions - std::floor(revolutions)) * FullTurn;
  // With 2.25 turns it starts at -90 and ends at 720, which is upright.
  _ballRollTransform->SetRotation(start);
  _rotateTween =
      Tweens::Rotate(*_ballRollTransform, start + revolutions * FullTurn, duration).SetEase(_animationEaseType);
}

void BingoBallComponent::TriggerNewBall() { _ballAnimator->SetTrigger(NewBall); }

void BingoBallComponent::OnDestroy() {
  // Killed and not completed, so the ball does not jump to its goal.
  _moveTween.Kill();
  _rotateTween.Kill();
}

}  // namespace Plumtide::Scenes::Game::UI::BallDispenser::Components
