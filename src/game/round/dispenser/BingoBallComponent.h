#pragma once

#include <array>
#include <vector>

#include "game/modes/domain/GameModeRules.h"
#include "platform/animation/Animator.h"
#include "platform/animation/WiredAnimator.h"
#include "platform/math/Ease.h"
#include "platform/scene/Wired.h"
#include "platform/tweens/Tween.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace Plumtide::Scenes::Game::UI::BallDispenser::Components {

/// One drawn ball: its letter, its number and its colour. It rolls along a path and comes to rest upright.
class BingoBallComponent final : public Component {
 public:
  using BallAction = Callback<void(BingoBallComponent&)>;

  static constexpr std::array<const char*, 5> BingoLetters{"B", "I", "N", "G", "O"};

  /// The speed and the easing that the server chose for the mode.
  void SetConfigValues(const Services::Game::Domain::Config::BallDispenseConfig& config);
  void SetNumber(int number);
  int Number() const { return _number; }
  /// Ends the ball's moves where they lead, and puts it there.
  void SetPosition(Vector2 localPosition);
  /// Along the points, in the local space of its parent. A negative distance is measured along them. `onComplete`
  /// runs when the move ends by itself, `onKill` however it ends.
  void MoveToPositions(std::vector<Vector2> positions, bool shouldRotate, bool skipAnimation, BallAction onKill,
                       BallAction onComplete, float distance, float speedMultiplier);
  void TriggerNewBall();
  Node& RectTransform() const { return *_rectTransform; }

 private:
  void Start() override;
  void OnDestroy() override;
  void EndMoves();

  Wired<Label> _letterText{this, "letterText"};
  Wired<Label> _numberText{this, "numberText"};
  Wired<Node> _ballRollTransform{this, "ballRollTransform"};
  Wired<Image> _ballImage{this, "ballImage"};
  Wired<Node> _rectTransform{this, "rectTransform"};
  /// One for each letter.
  WiredList<Sprite> _coloredBallSprites{this, "coloredBallSprites"};
  static constexpr std::string_view NewBall = "newBall";
  WiredAnimator _ballAnimator{this, "ballAnimator", {.Triggers = {NewBall}}};
  Wired<bool> _showLetter{this, "showLetter", true};
  Wired<bool> _changeColor{this, "changeColor", true};

  Ease _animationEaseType = Ease::OutQuad;
  float _ballSpeed = 1;
  int _number = 0;
  Tween _moveTween;
  Tween _rotateTween;
};

}  // namespace Plumtide::Scenes::Game::UI::BallDispenser::Components
