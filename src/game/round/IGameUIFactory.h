#pragma once

#include <string>

#include "game/lobby/domain/CardType.h"
#include "game/lobby/domain/PowerUpData.h"
#include "game/round/domain/GameEffectType.h"
#include "platform/assets/Sprite.h"
#include "platform/scene/Node.h"
#include "platform/tasks/Task.h"

namespace Plumtide::Scenes::Game::UI::BallDispenser::Components {
class BingoBallComponent;
}  // namespace Plumtide::Scenes::Game::UI::BallDispenser::Components
namespace Plumtide::Scenes::Game::UI::Card::CardCell::Collectible {
class CollectibleView;
class PowerUpView;
}  // namespace Plumtide::Scenes::Game::UI::Card::CardCell::Collectible
namespace Plumtide::Scenes::Game::UI::Card::CardCell::Components {
class MovingDauberComponent;
}  // namespace Plumtide::Scenes::Game::UI::Card::CardCell::Components

namespace Plumtide::Scenes::Game {

using UI::BallDispenser::Components::BingoBallComponent;
using UI::Card::CardCell::Collectible::CollectibleView;
using UI::Card::CardCell::Collectible::PowerUpView;
using UI::Card::CardCell::Components::MovingDauberComponent;

class CardComponentView;
class GameOverlayComponent;
class GameScreenView;
class GameSettingsMenuView;
class MovingPowerUpComponent;
class PlayerPortraitComponent;
class PowerUpEffectComponent;

/// A ball of the dispenser, and whether it was just made rather than taken from the pool.
struct BingoBallRequest {
  Ref<BingoBallComponent> Ball;
  bool IsNew = false;
};

/// Makes the views of the round's scene, and loads its pictures. What cannot be made is none, after an error line.
class IGameUIFactory {
 public:
  virtual ~IGameUIFactory() = default;

  /// The round's screen, as the view of its window.
  virtual Task<Ref<GameScreenView>> CreateGameScreenPresenter(Ref<Node> parent) = 0;
  virtual Task<Ref<GameSettingsMenuView>> CreateGameSettingsMenu(Ref<Node> parent) = 0;
  virtual Task<Ref<GameOverlayComponent>> CreateGameOverlay(Ref<Node> parent) = 0;

  virtual Task<Sprite> LoadBackgroundSprite(std::string name) = 0;
  virtual Task<Sprite> LoadPowerUpSprite(const Services::Lobby::Domain::PowerUps::PowerUpData& powerUp) = 0;
  virtual Task<Sprite> LoadMultiplierSprite(int multiplier) = 0;

  virtual Task<Ref<CardComponentView>> CreateCardView(Services::Lobby::Domain::CardType cardType, Ref<Node> parent) = 0;
  virtual Task<Ref<CollectibleView>> CreateCollectibleView(Ref<Node> parent) = 0;
  virtual Task<Ref<PowerUpView>> CreatePowerUpView(Ref<Node> parent) = 0;
  virtual Task<Ref<MovingDauberComponent>> CreateMovingDauberComponent(Ref<Node> parent) = 0;
  /// It plays once, and then destroys itself.
  virtual Task<Ref<Node>> CreateEffect(Domain::GameEffectType type, Ref<Node> parent) = 0;

  /// From the pool, still under its hidden parent, or else a new one there.
  virtual Task<BingoBallRequest> RequestBingoBall() = 0;
  /// Hides the ball until it is requested again. A ball that is in the pool already stays there once.
  virtual void ReturnBingoBall(Ref<BingoBallComponent> ball) = 0;

  virtual Task<Ref<MovingPowerUpComponent>> CreateMovingPowerUpView(
      Services::Lobby::Domain::PowerUps::PowerUpRarity rarity, Ref<Node> parent) = 0;
  /// None for a kind that shows nothing on its cell.
  virtual Task<Ref<PowerUpEffectComponent>> CreatePowerUpEffect(Services::Lobby::Domain::PowerUps::PowerUpType type,
                                                                Ref<Node> parent) = 0;

  /// A portrait of the high scores, from the pool or new. It lies under the pool's hidden holder until it is moved.
  virtual Task<Ref<PlayerPortraitComponent>> RequestPlayerPortrait() = 0;
  virtual void ReturnPlayerPortrait(PlayerPortraitComponent& portrait) = 0;
};

}  // namespace Plumtide::Scenes::Game
