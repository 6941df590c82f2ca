/*
 * Runs the effects that power-ups show on a cell: each switches on its look, starts a timer that
 * destroys it, and may send something to the bags. SetData is the entry point. The reward variants
 * put the flight into AnimateRewards, so a subclass can change where the picture comes from while
 * the rest stays shared.
 */
#include "game/round/powerups/PowerUpEffectComponent.h"

#include "engine/core/DynamicInjection.h"
#include "game/round/IGameService.h"
#include "game/round/bags/IRewardBagManager.h"
#include "game/round/cards/IPatternVisualizer.h"
#include "platform/animation/Tweens.h"
#include "ui/particles/TargetedParticleEmitter.h"

using Plumtide::Scenes::Game::Domain::Collectible;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::Game {
namespace {

constexpr Seconds IconFlightTime = 1s;

}  // namespace

void PowerUpEffectComponent::SetData(Ref<IPatternVisualizer>, int, int) {
  if (_look) _look->SetActive(true);
  const Ref<Node> root = _root ? Ref<Node>(_root) : Ref<Node>(&GetNode());
  // Runs on unscaled time, so slowing or pausing game time does not prolong the effect.
  _killTween = After(*_killTime,
                     {this,
                      [root] {
                        if (root) root->Destroy();
                      }},
                     TimeKind::Unscaled);
}

// The emitter gets its dependencies by hand here, before SetData puts it to use.
void RewardingPowerUpEffectComponent::Initialize() { Engine::Core::DynamicInjection::Inject(*ParticleEmitter); }

void RewardingPowerUpEffectComponent::SetData(Ref<IPatternVisualizer> patternVisualizer, int rewardId,
                                              int rewardAmount) {
  PowerUpEffectComponent::SetData(patternVisualizer, rewardId, rewardAmount);
  AnimateRewards(std::move(patternVisualizer), rewardId, rewardAmount, Sprite());
}

void RewardingPowerUpEffectComponent::AnimateRewards(Ref<IPatternVisualizer> patternVisualizer, int rewardId,
                                                     int rewardAmount, Sprite sprite) {
  if (!patternVisualizer) return;
  patternVisualizer->AnimateBagRewards(static_cast<CurrencyType>(rewardId), ParticleEmitter, rewardAmount,
                                       std::move(sprite));
}

void CollectiblePowerUpEffectComponent::AnimateRewards(Ref<IPatternVisualizer> patternVisualizer, int rewardId,
                                                       int rewardAmount, Sprite) {
  // Captures by value, as the collectible's data may come after this call has returned.
  const auto fly = [this, patternVisualizer, rewardId, rewardAmount](const Collectible& collectible) {
    // The qualified call skips virtual dispatch; a plain one would land in this override again and
    // repeat the lookup.
    RewardingPowerUpEffectComponent::AnimateRewards(patternVisualizer, rewardId, rewardAmount, collectible.Sprite);
  };
  _gameService->GetDataForCollectible(rewardId, {this, fly});
}

void DoubleRewardsPowerUpEffectComponent::SetData(Ref<IPatternVisualizer> patternVisualizer, int rewardId,
                                                  int rewardAmount) {
  PowerUpEffectComponent::SetData(patternVisualizer, rewardId, rewardAmount);
  // The round has raised it already.
  const int multiplier = *_gameServiceModel->CurrentMultiplier;
  const Ref<Node> target = _rewardBagManager->MultiplierTransform();
  // With nowhere to fly, the multiplier is applied at once.
  if (!target) return _rewardBagManager->ApplyNewRewardMultiplier(multiplier);
  const auto arrive = [this, multiplier] {
    _animatedIconTransform->Destroy();
    _rewardBagManager->ApplyNewRewardMultiplier(multiplier);
  };
  _moveTween = Tweens::Move(*_animatedIconTransform, target->Position(), IconFlightTime).OnComplete({this, arrive});
}

// The base cancels the destroy timer, and the flight must stop too, because its arrival touches
// this effect's icon.
void DoubleRewardsPowerUpEffectComponent::OnDestroy() {
  PowerUpEffectComponent::OnDestroy();
  _moveTween.Kill();
}

}  // namespace Plumtide::Scenes::Game
