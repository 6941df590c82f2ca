#pragma once

#include <vector>

#include "platform/widgets/Image.h"
#include "platform/widgets/Widget.h"

namespace Platform {

/// Positions, sizes and speeds are in world units, so a particle stays behind when its emitter moves.
struct Particle {
  /// From 0 at its birth to 1 at its end.
  float Progress() const { return 1 - static_cast<float>(RemainingLifetime / StartLifetime); }

  int Id = 0;
  Vector2 Position;
  Vector2 Velocity;
  float Size = 0;
  float Rotation = 0;
  float AngularVelocity = 0;
  Seconds StartLifetime{};
  Seconds RemainingLifetime{};
  /// Where it was in the latest frames, newest first.
  std::vector<Vector2> Trail;
};

/// The handle of a `Particles` item. The particles are simulated here, whether or not anything draws them, so game
/// code can steer them and count on their arrival.
class ParticleSystem final : public Widget {
 public:
  /// When its lifetime has run out.
  Event<Particle> Expired;

  void Emit(int count);
  /// Emits the template's `burst` at once, and its `rate` a second until Stop.
  void Play();
  void Stop() { _playing = false; }
  /// Removes the particles without their expiring.
  void Clear();
  bool IsPlaying() const { return _playing || !_particles.empty(); }

  /// May be changed; they are moved in the update phase and drawn after the late update.
  std::vector<Particle>& Particles() { return _particles; }
  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

  /// Emits from the pixels that the picture shows, wherever it is at each emission, rather than from the rectangle.
  /// A picture that shows nothing emits from the whole of its sprite's place.
  void SetShape(const Image& picture) { _shape = &picture; }
  /// Back to the rectangle.
  void ClearShape() { _shape = nullptr; }

 private:
  /// The visible cells of a sprite drawn small, each as (column, row) from its lower left.
  struct Outline {
    Sprite Of;
    Vector2 Cells;
    std::vector<Vector2> Visible;
  };

  /// Where a new particle starts on the screen.
  Vector2 EmissionPoint();
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update();
  float RandomIn(const char* range) const;

  std::vector<Particle> _particles;
  Sprite _sprite;
  Ref<const Image> _shape;
  Outline _outline;
  bool _playing = false;
  float _owed = 0;
  int _nextId = 0;
};

}  // namespace Platform
