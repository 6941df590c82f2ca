#pragma once

#include "game/round/powerups/PowerUpComponentView.h"
#include "platform/container/Lifecycle.h"

namespace CV::Framework::Core::Signals {
class ISignalSender;
}  // namespace CV::Framework::Core::Signals
namespace Plumtide::Services::Game {
class IGameService;
struct TriggeredPowerUp;
}  // namespace Plumtide::Services::Game
namespace Plumtide::Scenes::Generic::Factories {
class IGenericUiFactory;
}

namespace Plumtide::Scenes::Game {

/// Fills the meter with the energy that daubs earn, as particles that fly from the cells, and fires the power-up by
/// itself when the meter is full. The server tells what it did.
class PowerUpComponentPresenter final
    : public Engine::Core::PanelPresenter<PowerUpComponentView, PowerUpComponentModel>,
      public IInitializable {
 public:
  PowerUpComponentPresenter(Ref<PowerUpComponentView> view, std::shared_ptr<PowerUpComponentModel> model);

  /// Runs when the container injects the presenter.
  void Initialize() override;
  /// Energy earned on a cell: it flies from there, a particle for each point. `container` holds the particles.
  void PowerUpEnergyChange(int newEnergyAmount, Vector2 startPosition, Ref<Node> container);
  /// The round has set the energy itself.
  void PowerUpEnergyChange(int newEnergyAmount);

 private:
  void OnInjected() override { Initialize(); }
  void OnDispose() override { _serviceSubscriptions.End(); }
  void OnPowerUpTriggered(const Services::Game::TriggeredPowerUp& triggered);
  void OnPowerUpUsed(const Services::Lobby::Domain::PowerUps::PowerUpData& powerUp);
  void OnPowerUpSetChanged(const std::shared_ptr<Services::Lobby::Domain::PowerUps::PowerUpSetData>& powerUpSet);
  void TryTriggerPowerUp();
  Task<> FlyEnergy(int amount, Vector2 startPosition, Ref<Node> container, Seconds emitted);
  void OnPowerUpEnergyVisualized(Seconds emitted);

  Inject<Services::Game::IGameService> _gameService;
  Inject<Generic::Factories::IGenericUiFactory> _genericUiFactory;
  Inject<CV::Framework::Core::Signals::ISignalSender> _signalSender;
  int _cachedPowerUpEnergy = 0;
  Seconds _lastOverrideTime{};
  Scope _serviceSubscriptions{this};
};

}  // namespace Plumtide::Scenes::Game
