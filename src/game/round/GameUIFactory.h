/*
 * Declares the factory for the round's views and sprites, together with the state behind its two
 * pools. Each pool is paired with a holder node that is made on demand and hides what waits in it.
 * Requests and returns work on the same pair, while the other methods make or load something new
 * on each call and leave the pools alone.
 */
#pragma once

#include "engine/core/Pools.h"
#include "engine/core/PtdFactory.h"
#include "game/round/IGameUIFactory.h"

namespace Plumtide::Scenes::Game {

/// Knows the addresses of the round's templates and sprites.
class GameUIFactory final : public Engine::Core::PtdFactory, public IGameUIFactory {
 public:
  DESCRIBE_BASES(GameUIFactory, IGameUIFactory)

  Task<Ref<GameScreenView>> CreateGameScreenPresenter(Ref<Node> parent) override;
  Task<Ref<GameSettingsMenuView>> CreateGameSettingsMenu(Ref<Node> parent) override;
  Task<Ref<GameOverlayComponent>> CreateGameOverlay(Ref<Node> parent) override;

  Task<Sprite> LoadBackgroundSprite(std::string name) override;
  Task<Sprite> LoadPowerUpSprite(const Services::Lobby::Domain::PowerUps::PowerUpData& powerUp) override;
  Task<Sprite> LoadMultiplierSprite(int multiplier) override;

  Task<Ref<CardComponentView>> CreateCardView(Services::Lobby::Domain::CardType cardType, Ref<Node> parent) override;
  Task<Ref<CollectibleView>> CreateCollectibleView(Ref<Node> parent) override;
  Task<Ref<PowerUpView>> CreatePowerUpView(Ref<Node> parent) override;
  Task<Ref<MovingDauberComponent>> CreateMovingDauberComponent(Ref<Node> parent) override;
  Task<Ref<Node>> CreateEffect(Domain::GameEffectType type, Ref<Node> parent) override;
  Task<Ref<MovingPowerUpComponent>> CreateMovingPowerUpView(Services::Lobby::Domain::PowerUps::PowerUpRarity rarity,
                                                            Ref<Node> parent) override;
  Task<Ref<PowerUpEffectComponent>> CreatePowerUpEffect(Services::Lobby::Domain::PowerUps::PowerUpType type,
                                                        Ref<Node> parent) override;

  // Each request should be matched by one return, or the pool stays empty and each later request
  // instantiates another ball.
  Task<BingoBallRequest> RequestBingoBall() override;
  void ReturnBingoBall(Ref<BingoBallComponent> ball) override;
  Task<Ref<PlayerPortraitComponent>> RequestPlayerPortrait() override;
  void ReturnPlayerPortrait(PlayerPortraitComponent& portrait) override;

 private:
  // Returns a reference, which is never null, because the node is made when it is missing. Use
  // this instead of the field.
  Node& BingoBallPoolContainer();
  Node& PlayerPortraitPoolContainer();

  // Holds waiting balls only. A ball in use is unknown to the pool until ReturnBingoBall puts it
  // in.
  Engine::Core::Pooling::DumbPool<Ref<BingoBallComponent>> _bingoBallPool;
  Ref<Node> _bingoBallPoolContainer;
  Engine::Core::Pooling::DumbPool<Ref<PlayerPortraitComponent>> _playerPortraitPool;
  // Null until the first portrait is requested or returned.
  Ref<Node> _playerPortraitPoolContainer;
};

}  // namespace Plumtide::Scenes::Game
