/*
 * Keeps a power-up meter in step with the energy a round reports, and fires the current power-up
 * when the limit is reached. Two totals matter: the model's energy, which grows by one as a
 * particle lands, and the cached energy, which already includes particles just launched. A total
 * set directly overwrites both and outdates flights begun earlier. Firing only asks the service;
 * its triggered event picks the signal to send, and its used event moves the queue on.
 */
#include "game/round/powerups/PowerUpComponentPresenter.h"

#include "framework/core/logging/PTDLogType.h"
#include "framework/core/signals/SignalBus.h"
#include "game/round/IGameService.h"
#include "game/round/RoundAudioSignals.h"
#include "ui/factories/IGenericUiFactory.h"
#include "ui/particles/ParticleEmitSettings.h"
#include "ui/particles/TargetedParticleEmitter.h"

using Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::TargetedParticleEmitter;
using Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::
    ITargetedParticleEmitSettings;
using Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::
    TransformParticleEmitSettings;
using Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::Domain::
    RewardParticleType;

namespace Plumtide::Scenes::Game {
namespace {

using Services::Lobby::Domain::PowerUps::PowerUpData;
using Services::Lobby::Domain::PowerUps::PowerUpType;

constexpr Seconds EnergyParticleInterval = 250ms;

/// Particles of a run let go before the energy was last set count for nothing.
Seconds Stamp() { return Time::Now(TimeKind::Unscaled); }

}  // namespace

// The energy is read through Model, because the `model` argument has been moved into the base by
// then.
PowerUpComponentPresenter::PowerUpComponentPresenter(Ref<PowerUpComponentView> view,
                                                     std::shared_ptr<PowerUpComponentModel> model)
    : PanelPresenter(std::move(view), std::move(model)), _cachedPowerUpEnergy(*Model->PowerUpEnergy) {}

void PowerUpComponentPresenter::Initialize() {
  // Renewing the scope first drops earlier subscriptions, so a repeated call does not handle each
  // event twice.
  _serviceSubscriptions.Renew();
  _gameService->PowerUpTriggered.Subscribe(
      _serviceSubscriptions,
      [this](const Services::Game::TriggeredPowerUp& triggered) { OnPowerUpTriggered(triggered); });
  _gameService->PowerUpUsed.Subscribe(_serviceSubscriptions,
                                      [this](const PowerUpData& powerUp) { OnPowerUpUsed(powerUp); });
  _lastOverrideTime = Stamp();
  _gameService->Model().CurrentPowerUpSet().Subscribe(
      _serviceSubscriptions, [this](const std::shared_ptr<Services::Lobby::Domain::PowerUps::PowerUpSetData>& set) {
        OnPowerUpSetChanged(set);
      });
  // The starting energy may already reach the limit, with no particle still to land.
  TryTriggerPowerUp();
}

void PowerUpComponentPresenter::TryTriggerPowerUp() {
  if (!*Model->CurrentPowerUp) return;
  const auto& config = Model->PowerUpConfig;
  if (*Model->PowerUpEnergy < config.PowerUpEnergyLimit) return;
  // The cost is subtracted rather than the meter reset, so a surplus carries over: with a limit of
  // 10 and a cost of 8, energy 10 leaves 2. The cache drops to the same value, or later totals
  // would look too small to launch particles.
  Model->PowerUpEnergy = std::max(0, *Model->PowerUpEnergy - config.PowerUpEnergyCost);
  _cachedPowerUpEnergy = *Model->PowerUpEnergy;
  _gameService->PerformPowerUp();
  _signalSender->SendEmpty<Signals::PowerUps::PowerUpButtonClicked>();
}

void PowerUpComponentPresenter::PowerUpEnergyChange(int newEnergyAmount, Vector2 startPosition, Ref<Node> container) {
  // Reports are totals, not gains: with 3 cached, a total of 5 launches two particles. A total at
  // or below the cache brings nothing new, and a cache at the limit needs no more flights.
  if (!*Model->CurrentPowerUp || _cachedPowerUpEnergy >= newEnergyAmount ||
      _cachedPowerUpEnergy >= Model->PowerUpConfig.PowerUpEnergyLimit) {
    return;
  }
  const int amount = newEnergyAmount - _cachedPowerUpEnergy;
  // Raised before anything lands, so the same total reported again launches nothing.
  _cachedPowerUpEnergy = newEnergyAmount;
  // The time is taken before the emitter is awaited, so an override during that wait also outdates
  // this flight.
  FlyEnergy(amount, startPosition, std::move(container), Stamp());
}

Task<> PowerUpComponentPresenter::FlyEnergy(int amount, Vector2 startPosition, Ref<Node> container, Seconds emitted) {
  const Ref<TargetedParticleEmitter> emitter =
      co_await _genericUiFactory->RequestTargetedParticleEmitter(RewardParticleType::Energy, container);
  // The view may be gone once the wait ends.
  if (!emitter || !View) co_return;
  auto settings = std::make_shared<TransformParticleEmitSettings>(startPosition, View->GetNode());
  settings->ParticleAmount = amount;
  settings->Interval = EnergyParticleInterval;
  settings->SortingLayer = WindowLayer::Screen;
  settings->SortingOrder = ITargetedParticleEmitSettings::DefaultSortingOrder;
  settings->OnParticleComplete = {this, [this, emitted](int) { OnPowerUpEnergyVisualized(emitted); }};
  emitter->ApplyModel(settings);
}

void PowerUpComponentPresenter::OnPowerUpEnergyVisualized(Seconds emitted) {
  // A total set after the launch replaces what this particle carried, so it must not add to it. An
  // equal time still counts.
  if (_lastOverrideTime > emitted) return;
  Model->PowerUpEnergy = std::min(*Model->PowerUpEnergy + 1, Model->PowerUpConfig.PowerUpEnergyLimit);
  TryTriggerPowerUp();
  _signalSender->SendEmpty<Signals::PowerUps::PowerUpEnergyGained>();
}

void PowerUpComponentPresenter::PowerUpEnergyChange(int newEnergyAmount) {
  Model->PowerUpEnergy = newEnergyAmount;
  _cachedPowerUpEnergy = newEnergyAmount;
  _lastOverrideTime = Stamp();
  TryTriggerPowerUp();
}

void PowerUpComponentPresenter::OnPowerUpTriggered(const Services::Game::TriggeredPowerUp& triggered) {
  const PowerUpData& powerUp = triggered.PowerUp;
  using namespace Signals::PowerUps;
  switch (powerUp.Id) {
    case PowerUpType::SingleDaub:
      _signalSender->SendEmpty<PowerUpSingleDaub>();
      break;
    case PowerUpType::DoubleDaub:
      _signalSender->SendEmpty<PowerUpDoubleDaub>();
      break;
    case PowerUpType::TripleDaub:
      _signalSender->SendEmpty<PowerUpTripleDaub>();
      break;
    case PowerUpType::InstantBingo:
      _signalSender->SendEmpty<PowerUpInstantBingo>();
      break;
    case PowerUpType::DoubleRewards:
      _signalSender->SendEmpty<PowerUpDoubleRewards>();
      break;
    case PowerUpType::FreeCoins:
      _signalSender->SendEmpty<PowerUpCoinBooster>();
      break;
    case PowerUpType::FreeEnergy:
      _signalSender->SendEmpty<PowerUpEnergyRefill>();
      break;
    case PowerUpType::FreeCollectibles:
      _signalSender->SendEmpty<PowerUpFreeReward>();
      break;
    default:
      // An unknown id sends no signal but is still recorded below.
      CVLog::LogError(PTDLogType::Game, "No sound found for power up id: {0}", powerUp.Id);
  }
  Model->OccuredPowerUps.Add(powerUp);
}

// Advancing here rather than on firing keeps the power-up in the meter until the service reports
// it used.
void PowerUpComponentPresenter::OnPowerUpUsed(const PowerUpData&) { Model->TakeNext(); }

void PowerUpComponentPresenter::OnPowerUpSetChanged(
    const std::shared_ptr<Services::Lobby::Domain::PowerUps::PowerUpSetData>& set) {
  // A null set empties the queue and leaves no current power-up.
  Model->SetPowerUps(set);
}

}  // namespace Plumtide::Scenes::Game
