/*
 * Drives the signs of a clubhouse section: its lock, the box that counts unplaced items, and a
 * particle effect that removes its own node. The box builds its appearing animation once in Awake
 * and then plays it forwards or backwards.
 */
#include "clubhouse/hud/SectionComponents.h"

#include "platform/animation/Tweens.h"

namespace Plumtide::Scenes::Clubhouse {
namespace {

constexpr Seconds AppearTime = 500ms;
constexpr Seconds CounterDelay = 250ms;
constexpr Seconds BumpTime = 100ms;
constexpr float BumpScale = 1.1f;

// The node's present scale becomes the target before it is set to zero, so this must be called
// while the node has its full size.
Tween PopUp(Node& node, Seconds duration) {
  const Vector2 scale = node.Scale();
  node.SetScale({0, 0});
  return Tweens::Scale(node, scale, duration).SetEase(Ease::OutBack);
}

}  // namespace

void ClubhouseSectionLockedComponent::OnModelApplied(
    const std::shared_ptr<Services::Clubhouse::PtdSectionEntity>& section) {
  _levelRequiredText->SetText(std::to_string(section->Data()->LevelRequirement));
  section->HasLevelReached().Subscribe(ModelSubscriptions,
                                       [this](bool reached) { _lockAnimator->SetBool("isLocked", !reached); });
}

// It starts hidden, and shows when its section's view says so.
void ClubhouseEmptySectionBox::Awake() {
  _collider->SetEnabled(false);
  _appearSequence = Sequence(this);
  // The counter starts 250 ms after the box, so the whole runs for 750 ms. Without
  // SetAutoKill(false) the finished sequence would be gone when the box has to hide again.
  _appearSequence.Append(PopUp(*_scaleTransform, AppearTime))
      .Insert(CounterDelay, PopUp(*_itemCounterTransform, AppearTime))
      .SetAutoKill(false)
      .Pause();
}

void ClubhouseEmptySectionBox::SetVisible(bool isVisible) {
  // The collider switches at once, before the animation ends, so a box that is shrinking takes no
  // more taps.
  _collider->SetEnabled(isVisible);
  if (_isVisible == isVisible) return;
  _isVisible = isVisible;
  if (isVisible) {
    _appearSequence.PlayForward();
  } else {
    _appearSequence.PlayBackwards();
  }
}

void ClubhouseEmptySectionBox::SetCount(int count) {
  _currentCount = count;
  _unplacedItemCountText->SetText(std::to_string(count));
}

void ClubhouseEmptySectionBox::IncrementCount() {
  // Kill(true) completes the running bump, so its count is not lost: from 3, two quick calls give
  // 4 at the second call and 5 after its bump.
  if (_scaleTween.IsActive()) _scaleTween.Kill(true);
  _scaleTween = Tweens::Scale(*_scaleTransform, {BumpScale, BumpScale}, BumpTime)
                    .SetLoops(2, LoopType::Yoyo)
                    .OnComplete({this, [this] { SetCount(_currentCount + 1); }});
}

void ClubhouseEmptySectionBox::OnDestroy() {
  // Here the bump is killed without completing, so no count is set on a box that is going away.
  _appearSequence.Kill();
  _scaleTween.Kill();
}

void SpriteParticleEmitterEffect::Awake() { EachFrame(Phase::Update, {this, &SpriteParticleEmitterEffect::Update}); }

void SpriteParticleEmitterEffect::Update() {
  _emitted += Time::Delta();
  if (_emitted < *_duration) return;
  bool alive = false;
  for (const Ref<ParticleSystem>& system : *_particleSystems) {
    // Empty entries are skipped. The node is destroyed in the first frame after the duration in
    // which no system is still playing.
    if (!system) continue;
    system->Stop();
    alive = alive || system->IsPlaying();
  }
  if (!alive) GetNode().Destroy();
}

void SpriteParticleEmitterEffect::SetEmittingSpriteRenderer(const Image& spriteRenderer) {
  for (const Ref<ParticleSystem>& system : *_particleSystems) {
    if (system) system->SetShape(spriteRenderer);
  }
}

}  // namespace Plumtide::Scenes::Clubhouse
