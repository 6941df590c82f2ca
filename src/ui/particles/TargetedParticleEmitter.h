#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/views/ComponentView.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/scene/Wired.h"
#include "platform/tweens/Tween.h"
#include "ui/particles/ParticleEmitSettings.h"
#include "ui/particles/ParticleLayerSetter.h"

namespace Plumtide::Scenes::Generic::Factories {
class IGenericUiFactory;
}

namespace Plumtide::Scenes::Generic {

using UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::ITargetedParticleEmitSettings;
using UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::Domain::RewardParticleType;

/// Shows a reward on its way somewhere. Each particle first moves as its template says, then curves onto the target,
/// where it arrives at the end of its life. Applying settings starts a run.
class TargetedParticleEmitter final
    : public Engine::Components::UI::ComponentView<std::shared_ptr<ITargetedParticleEmitSettings>> {
 public:
  /// The run ends when the particles that are under way have arrived; at once if there are none.
  void StopAnimatingNew();
  /// Destroys the emitter.
  void KillAnimation(bool invokeComplete);
  /// From now on it goes back to the factory at the end of each run.
  void SetPooled() { _isPooled = true; }

  RewardParticleType ParticleType{};

 private:
  struct Flight {
    /// The bend to the side, as a share of the distance.
    float Sway = 0;
    /// Where the particle began to home.
    std::optional<Vector2> From;
  };

  void Awake() override;
  void OnDisable() override;
  void OnModelApplied(const std::shared_ptr<ITargetedParticleEmitSettings>& settings) override;

  void EmitParticle();
  void Steer();
  void OnArrived(const Particle& particle);
  void EndRun();

  Inject<Factories::IGenericUiFactory> _genericUiFactory;
  Wired<ParticleSystem> _particleSystem{this, "particleSystem"};
  /// Puts the particles on the run's layer; without one they stay where the emitter is drawn.
  Wired<UI::ParticleControllers::TargetedParticleEmitter::Components::ParticleLayerSetter> _particleLayerSetter{
      this, "particleLayerSetter", nullptr};
  /// The share of its life after which a particle homes.
  Wired<float> _activationThreshold{this, "activationThreshold", 0};
  Wired<float> _maxSwayAmount{this, "maxSwayAmount", 0.1f};

  Sprite _ownSprite;
  Sequence _spawnSequence;
  /// By the particles' ids.
  std::map<int, Flight> _flights;
  int _currentParticleIndex = 0;
  int _emittedParticleCount = 0;
  int _targetFinishedParticleCount = 0;
  bool _isRunning = false;
  bool _isPooled = false;
};

}  // namespace Plumtide::Scenes::Generic
