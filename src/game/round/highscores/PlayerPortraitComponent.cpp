/*
 * Fills a winner's portrait and moves it along a strip. SetPortraitData applies the prize and
 * owner markers at once, but waits for the subscribed picture before it activates the node and
 * sets the rank text. Slides and the scale-in run as separate tweens.
 */
#include "game/round/highscores/PlayerPortraitComponent.h"

#include <cmath>

#include "engine/extensions/NumberUtils.h"
#include "platform/animation/Tweens.h"

namespace Plumtide::Scenes::Game {
namespace {

constexpr Seconds ScaleInTime = 500ms;

}  // namespace

void PlayerPortraitComponent::SetPortraitData(const std::optional<HighScoreEntry>& entry) {
  _avatarSubscription.Renew();
  if (!entry || !_prizeIcon) return;
  _entryInfo = entry;
  _prizeIcon->SetActive(entry->IsItemWinner);
  if (_ownMarker) _ownMarker->SetActive(entry->IsCurrentPlayer);
  // Copied out because the callback may run after `entry`, a reference, has gone.
  const int rank = entry->BingoRank;
  if (!entry->ProfilePicture) return;
  entry->ProfilePicture->Subscribe(_avatarSubscription, [this, rank](const Sprite& picture) {
    GetNode().SetActive(true);
    if (picture) _profileImage->SetSprite(picture);
    _rankText->SetText(Engine::Utils::NumberUtils::AddOrdinal(rank));
  });
}

void PlayerPortraitComponent::MoveToXPosition(float x, bool skipAnimation, Action onComplete) {
  // Killed even for an instant move, since a slide still running would overwrite the position set
  // below.
  _moveTween.Kill();
  Node& node = GetNode();
  if (skipAnimation) {
    node.SetAnchoredPosition({x, node.AnchoredPosition().Y});
    if (onComplete) onComplete();
    return;
  }
  const float distance = std::abs(node.AnchoredPosition().X - x);
  // Time grows with the slots crossed: 270 units at a slot of 135 and a speed of 3 take 270 / 135
  // / 3, about 0.67 seconds.
  const Seconds duration(distance / ElementWidth() / *_animateSpeed);
  _moveTween = Tweens::AnchorPos(node, {x, node.AnchoredPosition().Y}, duration).SetEase(*_animationEaseType);
  if (onComplete) _moveTween.OnComplete(onComplete);
}

void PlayerPortraitComponent::DoScaleIn() {
  GetNode().SetScale({0, 0});
  _scaleTween = Tweens::Scale(GetNode(), {1, 1}, ScaleInTime).SetEase(Ease::OutBack);
}

}  // namespace Plumtide::Scenes::Game
