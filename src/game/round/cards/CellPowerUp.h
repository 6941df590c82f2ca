/*
 * Ties a power-up to the card cell that it lies on. The model shares ownership of the cell and
 * passes on its daub state, beside a sprite and a visibility that observers can follow. The
 * presenter connects that model to the view and has a task for loading the sprite, so the picture
 * can come later than the view.
 */
#pragma once

// A power-up that waits on a cell. It shows once its flying icon has arrived, and goes with the cell's daub.

#include "engine/views/PanelPresenter.h"
#include "game/round/domain/Card.h"
#include "platform/tasks/Task.h"
#include "platform/tweens/Tween.h"
#include "platform/widgets/Image.h"

namespace Plumtide::Scenes::Game {
class IGameUIFactory;
}  // namespace Plumtide::Scenes::Game

namespace Plumtide::Scenes::Game::UI::Card::CardCell::Collectible {

using Domain::CardCell;
using Domain::DaubState;

struct PowerUpModel final : Engine::Core::PanelModel {
  PowerUpModel(std::shared_ptr<const CardCell> cell, Services::Lobby::Domain::PowerUps::PowerUpData powerUp)
      : Cell(std::move(cell)), PowerUp(std::move(powerUp)) {}

  // A reference into the cell itself, valid for as long as this model or another owner keeps the
  // cell alive.
  const ReactiveProperty<DaubState>& CellDaubState() const { return Cell->DaubState; }

  const std::shared_ptr<const CardCell> Cell;
  const Services::Lobby::Domain::PowerUps::PowerUpData PowerUp;
  ReactiveProperty<Sprite> PowerUpSprite;
  ReactiveProperty<bool> IsVisible;
};

class PowerUpView final : public Engine::Core::PanelView<PowerUpModel> {
 public:
  // Removes the node at once, with no fade.
  void ShowCollect() { GetNode().Destroy(); }
  void ShowDestroy();

 private:
  void OnEnable() override;
  // A fade must not run on while the view is disabled.
  void OnDisable() override { _fadeTween.Kill(); }
  void OnModelApplied(const std::shared_ptr<PowerUpModel>& model) override;

  Wired<Image> _powerUpImage{this, "powerUpImage"};
  Tween _fadeTween;
};

class PowerUpPresenter final : public Engine::Core::PanelPresenter<PowerUpView, PowerUpModel> {
 public:
  PowerUpPresenter(Ref<PowerUpView> view, std::shared_ptr<PowerUpModel> model, IGameUIFactory& gameUiFactory);

  void Collect();

 private:
  void OnApplyView(PowerUpView& view) override;
  void OnCellClicked(DaubState newState);
  Task<> LoadSprite();

  IGameUIFactory& _gameUiFactory;
};

}  // namespace Plumtide::Scenes::Game::UI::Card::CardCell::Collectible
