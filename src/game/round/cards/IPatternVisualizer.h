#pragma once

// What a card and the visualizer of patterns know of each other.

#include <vector>

#include "game/round/domain/GamePattern.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "ui/currency/CurrencyType.h"

namespace Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::Domain {
enum class RewardParticleType;
}  // namespace Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::Domain

namespace Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter {
class TargetedParticleEmitter;
}  // namespace Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter

namespace Plumtide::Scenes::Game::UI::Card::CardCell {
class CardCellView;
}  // namespace Plumtide::Scenes::Game::UI::Card::CardCell

namespace Plumtide::Scenes::Game {

using Generic::UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::Domain::RewardParticleType;
using PlatformClient::Messages::Sync::Game::Domain::GamePattern;
using Services::Clubhouse::Catalog::Domain::CurrencyType;

class ICardComponentView {
 public:
  virtual ~ICardComponentView() = default;

  /// Down each column in turn.
  virtual const std::vector<Ref<UI::Card::CardCell::CardCellView>>& Cells() const = 0;
  virtual void HighlightPattern(const GamePattern& gamePattern, Seconds highlightTime) = 0;
};

/// Shows completed patterns on a card, and flies rewards into their bags. Each pattern pays its points as supplies.
class IPatternVisualizer {
 public:
  virtual ~IPatternVisualizer() = default;

  /// One after another. Bingos get no line drawn through them.
  virtual void VisualizePatterns(std::vector<GamePattern> patterns, Ref<ICardComponentView> card, bool asBingos) = 0;
  /// Queues a combo behind those of all cards.
  virtual void AddPattern(GamePattern pattern, Ref<ICardComponentView> card) = 0;
  virtual Seconds GetTimeForPatternAmount(int amountOfPatterns) const = 0;
  /// From a world position. Without a sprite the particles have their own.
  virtual void AnimateBagRewards(CurrencyType rewardType, RewardParticleType effectType, Vector2 position, int amount,
                                 Sprite sprite) = 0;
  /// From an emitter that the caller holds, where it stands.
  virtual void AnimateBagRewards(
      CurrencyType rewardType,
      Ref<Generic::UI::ParticleControllers::TargetedParticleEmitter::TargetedParticleEmitter> usedParticleEmitter,
      int amount, Sprite sprite) = 0;
};

}  // namespace Plumtide::Scenes::Game
