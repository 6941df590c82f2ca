#pragma once

#include "game/round/powerups/PowerUpComponentModel.h"
#include "platform/animation/Animator.h"
#include "platform/animation/WiredAnimator.h"
#include "platform/container/Inject.h"
#include "platform/tweens/Tween.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace Plumtide::Scenes::Game {

class IGameUIFactory;

/// The meter: the power-up's picture and title in a frame of its rarity, whose ring fills with energy.
class PowerUpComponentView final : public Engine::Core::PanelView<PowerUpComponentModel> {
 public:
  /// Where the picture changes, in the middle of the switch to the next power-up.
  void OnAnimationSwitchTriggered();

 private:
  void Awake() override;
  void OnEnable() override;
  void OnModelApplied(const std::shared_ptr<PowerUpComponentModel>& model) override;
  void OnDispose() override { _modelSubscriptions.Renew(); }
  void OnPowerUpChanged(const std::optional<Services::Lobby::Domain::PowerUps::PowerUpData>& powerUp);
  void OnPowerUpEnergyChanged(int energy);
  Task<> LoadPicture(Services::Lobby::Domain::PowerUps::PowerUpData powerUp);
  Ref<Image> CurrentFill() const;

  /// The frame of each rarity, and its fill, by the rarity's place in `RarityToIdMap`.
  static int RarityToIdMap(Services::Lobby::Domain::PowerUps::PowerUpRarity rarity) { return static_cast<int>(rarity); }

  Wired<Image> _picture{this, "picture"};
  Wired<Label> _title{this, "title"};
  WiredList<Node> _rarityFrames{this, "rarityFrames"};
  WiredList<Image> _rarityFills{this, "rarityFills"};
  Wired<Node> _spinGlow{this, "spinGlow"};
  WiredAnimator _animator{
      this, "animator", {.Parameters = {"isVisible", "isActive"}, .Cues = {"OnAnimationSwitchTriggered"}}};
  Wired<Seconds> _energyFillTime{this, "energyFillTime", 400ms};
  Wired<float> _spinMaxAlpha{this, "spinMaxAlpha", 0.8f};
  Inject<IGameUIFactory> _gameUiFactory;

  Scope _modelSubscriptions{this};
  bool _hasShownFirstPowerUp = false;
  int _previousEnergyAmount = 0;
  int _currentAddedEnergyAmount = 0;
  Tween _fillTween;
  Tween _punchTween;
  Sequence _spinSequence;
  /// Drops the picture of a power-up that is no longer shown.
  Scope _pictureLoad{this};
};

}  // namespace Plumtide::Scenes::Game
