#pragma once

// What a power-up shows on the cell that it paid out on.

#include "platform/container/Inject.h"
#include "platform/container/Lifecycle.h"
#include "platform/core/ScheduledCall.h"
#include "platform/scene/Wired.h"
#include "platform/tweens/Tween.h"
#include "ui/particles/TargetedParticleEmitter.h"

namespace Plumtide::Services::Game {
class IGameService;
class IGameServiceModel;
}  // namespace Plumtide::Services::Game

namespace Plumtide::Scenes::Game {

class IPatternVisualizer;
class IRewardBagManager;

/// Plays its template's animation, and destroys itself after a while.
class PowerUpEffectComponent : public Component {
 public:
  /// Once, right after it was made on the cell.
  virtual void SetData(Ref<IPatternVisualizer> patternVisualizer, int rewardId, int rewardAmount);

 protected:
  void OnDestroy() override { _killTween.Cancel(); }

 private:
  /// What is destroyed; the effect's own node when the template names none.
  Wired<Node> _root{this, "root", nullptr};
  /// Shown from the start of the effect.
  Wired<Node> _look{this, "look", nullptr};
  Wired<Seconds> _killTime{this, "killTime", 7s};
  ScheduledCall _killTween;
};

/// Sends the reward from the cell to its bag.
class RewardingPowerUpEffectComponent : public PowerUpEffectComponent, public IInitializable {
 public:
  void Initialize() override;
  void SetData(Ref<IPatternVisualizer> patternVisualizer, int rewardId, int rewardAmount) override;

 protected:
  virtual void AnimateRewards(Ref<IPatternVisualizer> patternVisualizer, int rewardId, int rewardAmount, Sprite sprite);
  void OnInjected() override { Initialize(); }

  Wired<Generic::UI::ParticleControllers::TargetedParticleEmitter::TargetedParticleEmitter> ParticleEmitter{
      this, "particleEmitter"};
};

/// The reward is a collectible, whose picture the particles take.
class CollectiblePowerUpEffectComponent final : public RewardingPowerUpEffectComponent {
 protected:
  void AnimateRewards(Ref<IPatternVisualizer> patternVisualizer, int rewardId, int rewardAmount,
                      Sprite sprite) override;

 private:
  Inject<Services::Game::IGameService> _gameService;
};

/// Flies a badge to the bags' multiplier, which grows on arrival.
class DoubleRewardsPowerUpEffectComponent final : public PowerUpEffectComponent {
 public:
  void SetData(Ref<IPatternVisualizer> patternVisualizer, int rewardId, int rewardAmount) override;

 private:
  void OnDestroy() override;

  Wired<Node> _animatedIconTransform{this, "animatedIconTransform"};
  Inject<Services::Game::IGameServiceModel> _gameServiceModel;
  Inject<IRewardBagManager> _rewardBagManager;
  Tween _moveTween;
};

}  // namespace Plumtide::Scenes::Game
