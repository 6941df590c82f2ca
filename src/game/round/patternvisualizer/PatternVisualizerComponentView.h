#pragma once

#include <vector>

#include "game/round/patternvisualizer/PatternVisualizerComponentModel.h"
#include "platform/assets/Template.h"
#include "platform/container/Inject.h"
#include "platform/tweens/Tween.h"

namespace Plumtide::Services::Game {
class IGameServiceModel;
}
namespace Plumtide::Scenes::Generic::Factories {
class IGenericUiFactory;
}

namespace Plumtide::Scenes::Game {
class IRewardBagManager;
}  // namespace Plumtide::Scenes::Game

namespace Plumtide::Scenes::Game::UI::PatternVisualizer {

using Generic::UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::Domain::RewardParticleType;

/// Draws a line through a pattern's cells, and flies rewards from the cards to their bags.
class PatternVisualizerComponentView final : public Engine::Core::PanelView<PatternVisualizerComponentModel> {
 public:
  /// In pixels.
  static constexpr float LineWidth = 20;
  static constexpr int MaxParticles = 30;
  /// Up to so many, one particle for each unit; above, ever fewer.
  static constexpr int LinearParticleCount = 10;
  static constexpr double ParticleExponent = 0.33;
  /// Over which all the particles of one flight are let go.
  static constexpr Seconds ParticleAnimationTime = 500ms;

  /// How many particles fly for that amount, once multiplied.
  static int ParticlesFor(int amount);

  void SetCanvas(Ref<Node> canvas);
  Seconds LineShowTime() const { return *_lineShowTime; }
  Seconds TimeBetweenPatterns() const { return *_timeBetweenPatterns; }
  Seconds GetTimeForPatternAmount(int amountOfPatterns) const {
    return *_lineShowTime + *_timeBetweenPatterns * (amountOfPatterns - 1);
  }
  /// As a share of the canvas, from its lower left corner.
  Vector2 GetViewportPosition(Vector2 world) const;

  void VisualizePattern(const PlatformClient::Messages::Sync::Game::Domain::GamePattern& gamePattern,
                        ICardComponentView& card, int supplyAmount, bool asBingo);
  /// Without an emitter, one of the kind is fetched.
  Task<> AnimateBagRewards(
      Services::Clubhouse::Catalog::Domain::CurrencyType rewardType, RewardParticleType effectType, Vector2 position,
      int amount, Sprite sprite,
      Ref<Generic::UI::ParticleControllers::TargetedParticleEmitter::TargetedParticleEmitter> emitter = {});

 private:
  void OnDispose() override;
  void DrawLine(const std::vector<Vector2>& viewportPoints);

  Wired<Seconds> _lineShowTime{this, "lineShowTime", 500ms};
  Wired<Seconds> _timeBetweenPatterns{this, "timeBetweenPatterns", 500ms};
  /// The look of a pattern's line.
  Wired<Template> _lineMaterial{this, "lineMaterial"};
  Wired<Node> _supplyParent{this, "supplyParent"};
  Inject<Services::Game::IGameServiceModel> _gameServiceModel;
  Inject<Generic::Factories::IGenericUiFactory> _genericUiFactoryInjection;
  Inject<IRewardBagManager> _rewardBagManager;

  std::vector<Tween> _lineFadeTweens;
  std::vector<Ref<Node>> _lines;
  Ref<Node> _canvas;
  Vector2 _canvasSize;
};

}  // namespace Plumtide::Scenes::Game::UI::PatternVisualizer
