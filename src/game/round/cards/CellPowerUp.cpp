/*
 * Shows a power-up on its cell, fading it in when the model makes it visible and removing it when
 * the cell is daubed or falsely daubed.
 */
#include "game/round/cards/CellPowerUp.h"

#include "game/round/IGameUIFactory.h"
#include "platform/animation/Tweens.h"

namespace Plumtide::Scenes::Game::UI::Card::CardCell::Collectible {

void PowerUpView::ShowDestroy() {
  // A fade-in may still be running, and both tweens would set the same alpha.
  _fadeTween.Kill();
  _fadeTween = Tweens::Fade(_powerUpImage->GetNode(), 0, 1s).OnComplete({this, [this] { GetNode().Destroy(); }});
}

void PowerUpView::OnEnable() {
  // Starts from clear each time the node is switched on, so setting IsVisible is enough to fade
  // the power-up in.
  _powerUpImage->GetNode().SetAlpha(0);
  _fadeTween = Tweens::Fade(_powerUpImage->GetNode(), 1, 250ms);
}

void PowerUpView::OnModelApplied(const std::shared_ptr<PowerUpModel>& model) {
  model->PowerUpSprite.Subscribe(this, [this](const Sprite& sprite) {
    // The sprite is empty until it has loaded.
    if (sprite) _powerUpImage->SetSprite(sprite);
  });
  model->IsVisible.Subscribe(this, [this](bool isVisible) { SetActive(isVisible); });
}

PowerUpPresenter::PowerUpPresenter(Ref<PowerUpView> view, std::shared_ptr<PowerUpModel> model,
                                   IGameUIFactory& gameUiFactory)
    : PanelPresenter(std::move(view), std::move(model)), _gameUiFactory(gameUiFactory) {}

void PowerUpPresenter::Collect() {
  // The view may already be gone, for instance after an earlier collect.
  if (View) View->ShowCollect();
}

void PowerUpPresenter::OnApplyView(PowerUpView&) {
  // Not awaited, so the cell is watched while the picture loads.
  LoadSprite();
  Model->CellDaubState().Subscribe(this, &PowerUpPresenter::OnCellClicked);
}

void PowerUpPresenter::OnCellClicked(DaubState newState) {
  if (newState == DaubState::Daubed) {
    Collect();
  } else if (newState == DaubState::FalseDaub && View) {
    View->ShowDestroy();
  }
}

Task<> PowerUpPresenter::LoadSprite() {
  const Sprite sprite = co_await _gameUiFactory.LoadPowerUpSprite(Model->PowerUp);
  Model->PowerUpSprite = sprite;
}

}  // namespace Plumtide::Scenes::Game::UI::Card::CardCell::Collectible
