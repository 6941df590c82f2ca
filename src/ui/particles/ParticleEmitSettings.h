#pragma once

#include "framework/core/windows/WindowLayer.h"
#include "platform/assets/Sprite.h"
#include "platform/scene/Node.h"

namespace Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::Domain {

/// The kinds of reward that fly, each with its own particle art and pool.
enum class RewardParticleType {
  CardStream,
  CardExplosion,
  CoinStream,
  CoinExplosion,
  Collectibles,
  CollectiblesExplosion,
  Consumables,
  Diamonds,
  DiamondsExplosion,
  Energy,
  Hearts,
  Stars,
  Supplies,
  SuppliesExplosion,
  ClubItems,
};
DESCRIBE_ENUM(RewardParticleType, CardStream, CardExplosion, CoinStream, CoinExplosion, Collectibles,
              CollectiblesExplosion, Consumables, Diamonds, DiamondsExplosion, Energy, Hearts, Stars, Supplies,
              SuppliesExplosion, ClubItems)

}  // namespace Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::Domain

namespace Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::RewardParticles {

/// One run of a TargetedParticleEmitter. Positions are in the world of the emitter's parent.
struct ITargetedParticleEmitSettings {
  static constexpr int DefaultSortingOrder = 50;

  virtual ~ITargetedParticleEmitSettings() = default;

  virtual Vector2 OriginPosition() = 0;
  /// Asked every frame.
  virtual Vector2 TargetPosition() = 0;
  /// Whether the origin is asked again for each particle.
  virtual bool UpdatePositionPerEmit() const { return false; }

  int ParticleAmount = 0;
  Seconds Interval{};
  /// Takes the place of the emitter's own art.
  Platform::Sprite Sprite;
  WindowLayer SortingLayer = WindowLayer::Default;
  int SortingOrder = DefaultSortingOrder;

  Action OnParticleEmit;
  /// Takes the number of particles that have arrived so far.
  Callback<void(int)> OnParticleComplete;
  Action OnAnimationComplete;
};

/// From one fixed point to another.
class PositionParticleEmitSettings final : public ITargetedParticleEmitSettings {
 public:
  PositionParticleEmitSettings(Vector2 origin, Vector2 target) : _origin(origin), _target(target) {}

  Vector2 OriginPosition() override { return _origin; }
  Vector2 TargetPosition() override { return _target; }

 private:
  Vector2 _origin;
  Vector2 _target;
};

/// From a fixed point to a node, which may move. Should it be destroyed, they fly to where it last was.
class TransformParticleEmitSettings : public ITargetedParticleEmitSettings {
 public:
  TransformParticleEmitSettings(Vector2 origin, Node& target)
      : Origin(origin), _targetTransform(&target), _target(target.Position()) {}

  Vector2 OriginPosition() override { return Origin; }

  Vector2 TargetPosition() override {
    if (_targetTransform) _target = _targetTransform->Position();
    return _target;
  }

 protected:
  Vector2 Origin;

 private:
  Ref<Node> _targetTransform;
  Vector2 _target;
};

/// From a point that moves to a node.
class MovingParticleEmitSettings final : public TransformParticleEmitSettings {
 public:
  MovingParticleEmitSettings(Callback<Vector2()> positionGetter, Node& target)
      : TransformParticleEmitSettings(positionGetter(), target), _positionGetter(std::move(positionGetter)) {}

  Vector2 OriginPosition() override {
    if (_positionGetter) Origin = _positionGetter();
    return Origin;
  }

  bool UpdatePositionPerEmit() const override { return true; }

 private:
  Callback<Vector2()> _positionGetter;
};

}  // namespace Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::RewardParticles
