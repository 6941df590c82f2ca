/*
 * Draws the current power-up and its energy from the model's two reactive values. The first
 * power-up is drawn at once; later ones only raise an animator flag, and the drawing waits for the
 * animation's cue, which reads the model afresh. Drawing picks the frame by rarity, refreshes the
 * fill and starts loading the picture. A rise in energy adds a punch and a spinning glow.
 */
#include "game/round/powerups/PowerUpComponentView.h"

#include "game/round/IGameUIFactory.h"
#include "platform/animation/Tweens.h"

namespace Plumtide::Scenes::Game {

using Services::Lobby::Domain::PowerUps::PowerUpData;

void PowerUpComponentView::Awake() {
  _animator->OnEvent("OnAnimationSwitchTriggered", {this, [this](int) { OnAnimationSwitchTriggered(); }});
}

void PowerUpComponentView::OnEnable() { _animator->SetBool("isVisible", true); }

void PowerUpComponentView::OnModelApplied(const std::shared_ptr<PowerUpComponentModel>& model) {
  // Taken before subscribing, so energy the model already holds is not shown as a gain.
  _previousEnergyAmount = *model->PowerUpEnergy;
  model->CurrentPowerUp.Changed().Subscribe(_modelSubscriptions,
                                            [this](const std::optional<PowerUpData>& p) { OnPowerUpChanged(p); });
  model->PowerUpEnergy.Subscribe(_modelSubscriptions, [this](int energy) { OnPowerUpEnergyChanged(energy); });
}

void PowerUpComponentView::OnPowerUpChanged(const std::optional<PowerUpData>& powerUp) {
  if (std::exchange(_hasShownFirstPowerUp, true)) return _animator->SetBool("isActive", true);
  if (powerUp) return OnAnimationSwitchTriggered();
  _animator->SetBool("isVisible", false);
}

void PowerUpComponentView::OnAnimationSwitchTriggered() {
  if (!Model) return;
  const std::optional<PowerUpData>& powerUp = *Model->CurrentPowerUp;
  _picture->GetNode().SetActive(powerUp.has_value());
  if (!powerUp) {
    _animator->SetBool("isActive", false);
    return _animator->SetBool("isVisible", false);
  }
  _title->SetTextKey(powerUp->TitleLocalizationKey);
  for (const Ref<Node>& frame : *_rarityFrames) frame->SetActive(false);
  const int rarity = RarityToIdMap(powerUp->Rarity);
  if (rarity < std::ssize(*_rarityFrames)) _rarityFrames->at(rarity)->SetActive(true);
  // The new rarity may use another fill image, which must be set to the energy already held.
  OnPowerUpEnergyChanged(*Model->PowerUpEnergy);
  _pictureLoad.Renew();
  LoadPicture(*powerUp);
  _animator->SetBool("isActive", false);
}

// Takes a copy, since the model's power-up may change while the load is awaited.
Task<> PowerUpComponentView::LoadPicture(PowerUpData powerUp) {
  // A newer power-up renews the scope, and this picture is not shown.
  const Sprite sprite = co_await WithCancellation(_gameUiFactory->LoadPowerUpSprite(powerUp), _pictureLoad.Token());
  if (sprite) _picture->SetSprite(sprite);
}

Ref<Image> PowerUpComponentView::CurrentFill() const {
  if (!Model || !*Model->CurrentPowerUp) return {};
  const int rarity = RarityToIdMap((*Model->CurrentPowerUp)->Rarity);
  return rarity < std::ssize(*_rarityFills) ? _rarityFills->at(rarity) : Ref<Image>();
}

void PowerUpComponentView::OnPowerUpEnergyChanged(int energy) {
  if (!Model || !*Model->CurrentPowerUp) return;
  _fillTween.Kill();
  const int limit = Model->PowerUpConfig.PowerUpEnergyLimit;
  if (const Ref<Image> fill = CurrentFill()) {
    // Energy 3 of a limit of 10 fills 0.3; a limit of zero or less shows a full ring instead of
    // dividing by it.
    _fillTween =
        Tweens::Fill(*fill, limit > 0 ? static_cast<float>(energy) / static_cast<float>(limit) : 1, *_energyFillTime);
  }
  if (energy > _previousEnergyAmount) {
    // Finishing the running punch first keeps the next one from starting at a half-punched scale.
    _punchTween.Complete();
    _punchTween = Tweens::PunchScale(_picture->GetNode(), {0.3f, 0.3f}, *_energyFillTime);
    _currentAddedEnergyAmount += energy - _previousEnergyAmount;

    // A gain during a spin restarts it with the sum: 1 and then 2 give three turns. The count is
    // cleared when a spin completes.
    _spinSequence.Kill();
    // At a fill time of 400 ms each edge lasts 60 ms, so the glow starts to fade out at 340 ms.
    const Seconds edge = *_energyFillTime * 0.15;
    _spinSequence = Sequence(this);
    _spinSequence.Append(Tweens::Fade(*_spinGlow, *_spinMaxAlpha, edge))
        .Join(Tweens::Rotate(*_spinGlow, -360.0f * static_cast<float>(_currentAddedEnergyAmount), *_energyFillTime))
        .Insert(*_energyFillTime - edge, Tweens::Fade(*_spinGlow, 0, edge))
        .OnComplete({this, [this] {
                       _currentAddedEnergyAmount = 0;
                       _spinGlow->SetRotation(0);
                     }});
  }
  _previousEnergyAmount = energy;
}

}  // namespace Plumtide::Scenes::Game
