#pragma once

#include <deque>
#include <optional>

#include "engine/views/PanelPresenter.h"
#include "game/lobby/domain/PowerUpData.h"
#include "game/modes/domain/GameModeRules.h"
#include "platform/reactive/ReactiveCollection.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Plumtide::Scenes::Game {

/// The meter of the round's power-ups: the one that fills now, and those that come after it.
class PowerUpComponentModel final : public Engine::Core::PanelModel {
 public:
  PowerUpComponentModel(int startEnergy, Services::Game::Domain::Config::PowerUpConfig config)
      : PowerUpEnergy(startEnergy), PowerUpConfig(std::move(config)) {}

  /// Takes the first of the set into the meter. Subscribers hear of it even when it changes nothing.
  void SetPowerUps(const std::shared_ptr<Services::Lobby::Domain::PowerUps::PowerUpSetData>& powerUpSet) {
    PowerUps.clear();
    if (powerUpSet) PowerUps.assign(powerUpSet->PowerUps.begin(), powerUpSet->PowerUps.end());
    TakeNext();
  }
  /// None once the queue is empty.
  void TakeNext() {
    if (PowerUps.empty()) return CurrentPowerUp.SetAndForceNotify(std::nullopt);
    CurrentPowerUp.SetAndForceNotify(PowerUps.front());
    PowerUps.pop_front();
  }

  std::deque<Services::Lobby::Domain::PowerUps::PowerUpData> PowerUps;
  ReactiveProperty<std::optional<Services::Lobby::Domain::PowerUps::PowerUpData>> CurrentPowerUp;
  ReactiveProperty<int> PowerUpEnergy;
  /// In the order in which they took effect.
  ReactiveCollection<Services::Lobby::Domain::PowerUps::PowerUpData> OccuredPowerUps;
  Services::Game::Domain::Config::PowerUpConfig PowerUpConfig;
};

}  // namespace Plumtide::Scenes::Game
