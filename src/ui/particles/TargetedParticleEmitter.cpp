/*
 * Emits particles one at a time, bends each onto a curved path to the target and reports the
 * arrivals and the end of the run. Applying a model resets the counters and starts the spawn
 * sequence; Steer then moves the particles each late update, and OnArrived counts them until the
 * target count is reached. _isRunning marks a run whose end is still to be announced, and clearing
 * it through std::exchange keeps that to one call.
 */
#include "ui/particles/TargetedParticleEmitter.h"

#include <numbers>

#include "platform/core/Random.h"
#include "ui/factories/IGenericUiFactory.h"

using Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::
    ITargetedParticleEmitSettings;

namespace Plumtide::Scenes::Generic {

void TargetedParticleEmitter::Awake() {
  _ownSprite = _particleSystem->GetSprite();
  _particleSystem->Expired.Subscribe(this, &TargetedParticleEmitter::OnArrived);
  EachFrame(Phase::LateUpdate, {this, &TargetedParticleEmitter::Steer});
}

void TargetedParticleEmitter::OnModelApplied(const std::shared_ptr<ITargetedParticleEmitSettings>& settings) {
  _particleSystem->Clear();
  _particleSystem->GetNode().SetPosition(settings->OriginPosition());
  _particleSystem->SetSprite(settings->Sprite ? settings->Sprite : _ownSprite);
  if (_particleLayerSetter) _particleLayerSetter->SetLayerSettings(settings->SortingLayer, settings->SortingOrder);

  _flights.clear();
  _currentParticleIndex = 0;
  _emittedParticleCount = 0;
  _targetFinishedParticleCount = settings->ParticleAmount;
  _isRunning = true;

  _spawnSequence.Kill();
  // _isRunning is already true here, so that a run without particles also announces its end
  // through EndRun.
  if (settings->ParticleAmount < 1 || !IsActiveAndEnabled()) return EndRun();
  _spawnSequence = Sequence(this);
  for (int i = 0; i < settings->ParticleAmount; ++i) {
    _spawnSequence.AppendCallback({this, &TargetedParticleEmitter::EmitParticle}).AppendInterval(settings->Interval);
  }
}

void TargetedParticleEmitter::EmitParticle() {
  const auto settings = Model;
  if (settings->UpdatePositionPerEmit()) _particleSystem->GetNode().SetPosition(settings->OriginPosition());
  // Counted before the callback, so that a StopAnimatingNew called from there waits for this
  // particle too.
  ++_emittedParticleCount;
  _particleSystem->Emit(1);
  _flights[_particleSystem->Particles().back().Id] = {Random::Range(-*_maxSwayAmount, *_maxSwayAmount)};
  settings->OnParticleEmit();
}

void TargetedParticleEmitter::Steer() {
  if (!_isRunning) return;
  for (Particle& particle : _particleSystem->Particles()) {
    if (particle.Progress() < *_activationThreshold) continue;
    Flight& flight = _flights[particle.Id];
    if (!flight.From) flight.From = particle.Position;

    // With a threshold of 0.25, a particle at 0.625 has done half its way. For a way of (100, 0)
    // and a sway of 0.2 it is then at (50, 20) from its start. The sine is 0 at both ends, so the
    // bend fades out before the target.
    const float progress = InverseLerp(*_activationThreshold, 1, particle.Progress());
    const Vector2 way = Model->TargetPosition() - *flight.From;
    const float bend = std::sin(std::numbers::pi_v<float> * progress) * flight.Sway;
    particle.Velocity = {};
    particle.Position = *flight.From + way * progress + Vector2{-way.Y, way.X} * bend;
  }
}

void TargetedParticleEmitter::OnArrived(const Particle& particle) {
  if (!_isRunning || _flights.erase(particle.Id) == 0) return;
  Model->OnParticleComplete(++_currentParticleIndex);
  if (_currentParticleIndex >= _targetFinishedParticleCount) EndRun();
}

void TargetedParticleEmitter::StopAnimatingNew() {
  _spawnSequence.Kill();
  // Particles in the air still count: with 4 of 10 emitted and 3 arrived, the run ends at the next
  // arrival.
  _targetFinishedParticleCount = _emittedParticleCount;
  if (_currentParticleIndex >= _targetFinishedParticleCount) EndRun();
}

void TargetedParticleEmitter::KillAnimation(bool invokeComplete) {
  _spawnSequence.Kill();
  GetNode().Destroy();
  // An EndRun that comes later finds the flag cleared and announces nothing.
  if (std::exchange(_isRunning, false) && invokeComplete) Model->OnAnimationComplete();
}

// An inactive emitter has lost its particles, and whoever counts on the run must still hear of its end. Not at once,
// as the emitter may be in the middle of being destroyed.
void TargetedParticleEmitter::OnDisable() {
  if (!_isRunning) return;
  _spawnSequence.Kill();
  FrameLoop::Post({ModelSubscriptions, [this] { EndRun(); }});
}

void TargetedParticleEmitter::EndRun() {
  if (!std::exchange(_isRunning, false)) return;
  _spawnSequence.Kill();
  Model->OnAnimationComplete();
  // The callback may have begun another run.
  if (!_isPooled || _isRunning) return;
  _genericUiFactory->ReturnTargetedParticleEmitter(*this);
  ApplyModel(nullptr);
}

}  // namespace Plumtide::Scenes::Generic
