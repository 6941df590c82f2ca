#pragma once

// The small pieces that the clubhouse's section views place in the world: the lock of a locked section, and the box
// of furniture that waits to be placed.

#include <memory>

#include "clubhouse/rewards/ISectionRewardService.h"
#include "clubhouse/sections/domain/PtdSectionEntity.h"
#include "engine/views/ComponentView.h"
#include "platform/animation/Animator.h"
#include "platform/animation/WiredAnimator.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/tweens/Tween.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/world/Collider.h"

namespace Plumtide::Scenes::Clubhouse {

/// The lock over a section that is not built, with the level that it needs. A tap on it goes to the HUD.
class ClubhouseSectionLockedComponent final
    : public Engine::Components::UI::ComponentView<std::shared_ptr<Services::Clubhouse::PtdSectionEntity>> {
 public:
  const std::shared_ptr<Services::Clubhouse::PtdSectionEntity>& Entity() const { return Model; }
  /// The section's unlock has begun.
  void OnOpened() { _lockAnimator->SetTrigger("open"); }

 private:
  void OnModelApplied(const std::shared_ptr<Services::Clubhouse::PtdSectionEntity>& section) override;

  Wired<Label> _levelRequiredText{this, "levelRequiredText"};
  WiredAnimator _lockAnimator{this, "lockAnimator", {.Parameters = {"isLocked"}, .Triggers = {"open"}}};
};

/// How many of a section's furniture the player owns and has not placed. It pops up when it appears, and bumps for
/// each new one. A tap on the box of a section that is not built yet goes to the HUD.
class ClubhouseEmptySectionBox final : public Component {
 public:
  Ref<Node> CenterTransform() const { return _centerTransform; }
  /// The section that it belongs to; the section's view sets it.
  const std::shared_ptr<Services::Clubhouse::PtdSectionEntity>& SectionEntity() const { return _sectionEntity; }
  void SetSectionEntity(std::shared_ptr<Services::Clubhouse::PtdSectionEntity> section) {
    _sectionEntity = std::move(section);
  }

  int Count() const { return _currentCount; }
  void SetCount(int count);
  /// Only a change plays the appearance, forwards or backwards.
  void SetVisible(bool isVisible);
  /// The number changes once the bump has ended.
  void IncrementCount();

 private:
  void Awake() override;
  void OnDestroy() override;

  Wired<Node> _scaleTransform{this, "scaleTransform"};
  Wired<Node> _itemCounterTransform{this, "itemCounterTransform"};
  Wired<Node> _centerTransform{this, "centerTransform"};
  Wired<Collider> _collider{this, "collider"};
  Wired<Label> _unplacedItemCountText{this, "unplacedItemCountText"};
  Sequence _appearSequence;
  Tween _scaleTween;
  int _currentCount = 0;
  bool _isVisible = false;
  std::shared_ptr<Services::Clubhouse::PtdSectionEntity> _sectionEntity;
};

/// Sparkles that rise from a sprite, such as a section's background as it lights up or an item just placed. The
/// particles are emitted from the sprite's shape for a while; once the last has gone, so does the effect.
class SpriteParticleEmitterEffect final : public Component {
 public:
  void SetEmittingSpriteRenderer(const Image& spriteRenderer);

 private:
  void Awake() override;
  void Update();

  WiredList<ParticleSystem> _particleSystems{this, "particleSystems"};
  Wired<Seconds> _duration{this, "duration", 1s};
  Seconds _emitted{};
};

/// The bubble of a reward that waits over a spot. A tap on it goes to the HUD, which claims it.
class SectionRewardComponent final
    : public Engine::Components::UI::ComponentView<std::shared_ptr<Services::Clubhouse::SectionRewardData>> {
 public:
  const std::shared_ptr<Services::Clubhouse::SectionRewardData>& RewardData() const { return Model; }
  /// Where the reward flies from.
  Ref<Node> CenterTransform() const { return _centerTransform; }

 private:
  void OnModelApplied(const std::shared_ptr<Services::Clubhouse::SectionRewardData>&) override {}

  Wired<Node> _centerTransform{this, "centerTransform"};
};

/// Marks where the particles of a gift come from.
class GiftParticle final : public Component {};

}  // namespace Plumtide::Scenes::Clubhouse
