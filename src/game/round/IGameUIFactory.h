#pragma once

#include <string>

#include "game/lobby/domain/CardType.h"
#include "game/lobby/domain/PowerUpData.h"
#include "game/round/domain/GameEffectType.h"
#include "platform/assets/Sprite.h"
#include "platform/scene/Node.h"
#include "platform/tasks/Task.h"

namespace Plumtide::Scenes::Game {

class CardComponentView;
class CollectibleView;
class MovingDauberComponent;
class PowerUpView;

/// Makes the views of the round's scene, and loads its pictures. What cannot be made is none, after an error line.
class IGameUIFactory {
 public:
  virtual ~IGameUIFactory() = default;

  // TODO(round screen): CreateGameScreenPresenter, CreateGameSettingsMenu, CreateGameOverlay

  virtual Task<Sprite> LoadBackgroundSprite(std::string name) = 0;
  virtual Task<Sprite> LoadPowerUpSprite(const Services::Lobby::PowerUpData& powerUp) = 0;
  virtual Task<Sprite> LoadMultiplierSprite(int multiplier) = 0;

  virtual Task<Ref<CardComponentView>> CreateCardView(Services::Lobby::CardType cardType, Ref<Node> parent) = 0;
  virtual Task<Ref<CollectibleView>> CreateCollectibleView(Ref<Node> parent) = 0;
  virtual Task<Ref<PowerUpView>> CreatePowerUpView(Ref<Node> parent) = 0;
  virtual Task<Ref<MovingDauberComponent>> CreateMovingDauberComponent(Ref<Node> parent) = 0;
  /// It plays once, and then destroys itself.
  virtual Task<Ref<Node>> CreateEffect(GameEffectType type, Ref<Node> parent) = 0;

  // TODO(round parts): CreateMovingPowerUpView, CreatePowerUpEffect, and the pools of balls and portraits
};

}  // namespace Plumtide::Scenes::Game
