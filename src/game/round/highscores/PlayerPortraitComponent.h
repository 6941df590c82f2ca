#pragma once

#include <optional>

#include "game/round/domain/HighScoreEntry.h"
#include "platform/math/Ease.h"
#include "platform/scene/Wired.h"
#include "platform/tweens/Tween.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace Plumtide::Scenes::Game {

using Domain::HighScoreEntry;

/// The avatar of a bingo's winner with its rank, and a prize for the ranks that win the mode's item.
class PlayerPortraitComponent final : public Component {
 public:
  /// The slot that it takes in a strip.
  float ElementWidth() const { return GetNode().Size().X * *_elementWidthScale; }
  Seconds AnimateTimePerEntry() const { return Seconds(1 / *_animateSpeed); }
  bool IsPlayerBingo() const { return _entryInfo && _entryInfo->IsCurrentPlayer; }

  void SetPortraitData(const std::optional<HighScoreEntry>& entry);
  /// Slides at its speed along its parent's width. `onComplete` may be empty.
  void MoveToXPosition(float x, bool skipAnimation, Action onComplete = {});
  void DoScaleIn();
  /// Ends a slide where it was going.
  void CompleteMove() { _moveTween.Complete(); }
  void SetParent(Node& parent) { GetNode().SetParent(parent, Node::Keep::WorldPosition); }
  void SetAnchoredPosition(Vector2 position) { GetNode().SetAnchoredPosition(position); }

 private:
  void OnDisable() override { _moveTween.Kill(); }

  Wired<float> _animateSpeed{this, "animateSpeed", 3};
  Wired<float> _elementWidthScale{this, "elementWidthScale", 1.35f};
  Wired<Ease> _animationEaseType{this, "animationEaseType", Ease::OutQuad};
  Wired<Image> _profileImage{this, "profileImage"};
  Wired<Label> _rankText{this, "rankText"};
  Wired<Node> _prizeIcon{this, "prizeIcon", nullptr};
  /// Marks the player's own bingos.
  Wired<Node> _ownMarker{this, "ownMarker", nullptr};

  Scope _avatarSubscription{this};
  std::optional<HighScoreEntry> _entryInfo;
  Tween _moveTween;
  Tween _scaleTween;
};

}  // namespace Plumtide::Scenes::Game
