/*
 * Simulates particles in world units, frame by frame, with settings read from the item's template
 * properties. Play and Emit add particles, Update moves and ages them, and Expired reports those
 * whose time is up. Update asks the item to repaint, and the drawing code then reads the same list
 * of particles.
 */
#include "platform/effects/ParticleSystem.h"

#include <QImage>
#include <QQuickItem>

#include "platform/core/Random.h"

namespace Platform {
namespace {

/// Fine enough for a shape, and quick to make when a sprite is first emitted from.
constexpr int OutlineCells = 64;
/// A cell at least this opaque emits.
constexpr int VisibleAlpha = 128;

}  // namespace

void ParticleSystem::Awake() {
  if (!Get<std::string>("source").empty()) _sprite = Get<Sprite>("source");
  EachFrame(Phase::Update, {this, &ParticleSystem::Update});
}

void ParticleSystem::OnEnable() {
  if (Get<bool>("autoPlay")) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

float ParticleSystem::RandomIn(const char* range) const {
  const auto bounds = Get<Vector2>(range);
  return Random::Range(bounds.X, bounds.Y);
}

Vector2 ParticleSystem::EmissionPoint() {
  const Vector2 random{Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f)};
  if (!_shape) {
    const Node& node = GetNode();
    // Local coordinates start at the pivot: with pivot (0.5, 0.5) and size (200, 100), a random
    // (0, 1) becomes (-100, 50).
    return node.LocalToScreen((random - node.Pivot()) * node.Size());
  }

  const Sprite sprite = _shape->GetSprite();
  // The outline is costly to make, so it is kept until the picture shows another sprite.
  if (_outline.Of != sprite) {
    _outline = {sprite, {}, {}};
    const Vector2 size = sprite ? sprite.Size() : Vector2();
    if (size.X > 0 && size.Y > 0) {
      // The longer side gets 64 cells: a sprite of 256 by 128 is drawn at 64 by 32.
      const float scale = OutlineCells / std::max(size.X, size.Y);
      const QImage pixels =
          sprite.Render(QSize(std::max(1, qRound(size.X * scale)), std::max(1, qRound(size.Y * scale))));
      _outline.Cells = {static_cast<float>(pixels.width()), static_cast<float>(pixels.height())};
      for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
          // Image rows run from the top and cells from the bottom, so in an image 32 high, row 0
          // is stored as 31.
          if (qAlpha(pixels.pixel(x, y)) >= VisibleAlpha)
            _outline.Visible.push_back({static_cast<float>(x), static_cast<float>(pixels.height() - 1 - y)});
        }
      }
    }
  }
  if (_outline.Visible.empty()) return _shape->SpriteToScreen(random);
  const auto cell = _outline.Visible[Random::Range(0, static_cast<int>(_outline.Visible.size()))];
  // The random part spreads points within the cell: cell (10, 4) of 64 by 32 with (0.5, 0.5) gives
  // about (0.164, 0.141).
  return _shape->SpriteToScreen({(cell.X + random.X) / _outline.Cells.X, (cell.Y + random.Y) / _outline.Cells.Y});
}

void ParticleSystem::Emit(int count) {
  const Node& node = GetNode();
  for (int i = 0; i < count; ++i) {
    const Vector2 from = EmissionPoint();
    // The lower limit keeps Progress from dividing by zero.
    const Seconds lifetime(std::max(RandomIn("lifetime"), 0.001f));
    _particles.push_back({.Id = _nextId++,
                          .Position = node.ScreenToWorld(from),
                          .Velocity = Vector2{RandomIn("speed"), 0}.Rotated(RandomIn("direction")),
                          .Size = RandomIn("size"),
                          .AngularVelocity = RandomIn("spin"),
                          .StartLifetime = lifetime,
                          .RemainingLifetime = lifetime});
  }
}

void ParticleSystem::Play() {
  // With a rate of 0 there is only the burst, and IsPlaying then lasts as long as its particles
  // do.
  _playing = Get<float>("rate") > 0;
  Emit(Get<int>("burst"));
}

void ParticleSystem::Clear() {
  _particles.clear();
  // Update returns early once nothing is left, so the repaint that wipes the old picture has to be
  // requested here.
  GetNode().Item().update();
}

void ParticleSystem::Update() {
  if (!IsPlaying()) return;
  const float elapsed = Time::DeltaSeconds();
  const float gravity = Get<float>("gravity");
  // Exponential decay makes drag independent of the frame rate: two frames of 0.1 s keep as much
  // speed as one of 0.2 s.
  const float keptSpeed = std::exp(-Get<float>("drag") * elapsed);
  const auto trailLength = static_cast<std::size_t>(Get<int>("trail"));

  std::vector<Particle> expired;
  for (Particle& particle : _particles) {
    // The position goes in before the move, so the trail starts one step behind. With a length of
    // 0 it is removed again at once.
    particle.Trail.insert(particle.Trail.begin(), particle.Position);
    if (particle.Trail.size() > trailLength) particle.Trail.pop_back();
    particle.Velocity = particle.Velocity * keptSpeed - Vector2{0, gravity * elapsed};
    particle.Position += particle.Velocity * elapsed;
    particle.Rotation += particle.AngularVelocity * elapsed;
    particle.RemainingLifetime -= Time::Delta();
    if (particle.RemainingLifetime <= 0s) expired.push_back(particle);
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.RemainingLifetime <= 0s; });

  if (_playing) {
    // Fractions carry over: at a rate of 24 and frames of 0.0625 s, 1.5 are owed, one is emitted
    // and 0.5 stays, so the next frame emits two.
    _owed += Get<float>("rate") * elapsed;
    Emit(static_cast<int>(_owed));
    _owed -= std::floor(_owed);
  }
  GetNode().Item().update();
  // Raised last and from copies, so a handler may emit or clear without upsetting the loops above.
  for (const Particle& particle : expired) Expired.Raise(particle);
}

}  // namespace Platform
