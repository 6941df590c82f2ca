#pragma once

#include "game/round/cards/CardCellView.h"

namespace Plumtide::Services::Game {
class IGameService;
}

namespace Plumtide::Scenes::Game::UI::Card::CardCell {

using Collectible::CollectibleModel;
using Collectible::CollectiblePresenter;
using Collectible::PowerUpPresenter;

/// Puts the collectible and the power-up on a cell. The results screen passes no visualizer, service or factory, and
/// gets a bare cell.
class CardCellPresenter final : public Engine::Core::PanelPresenter<CardCellView, CardCellModel> {
 public:
  CardCellPresenter(Ref<CardCellView> view, std::shared_ptr<CardCellModel> model,
                    Ref<IPatternVisualizer> patternVisualizer, Services::Game::IGameService* gameService,
                    IGameUIFactory* gameUiFactory, Services::Lobby::Domain::CardType cardType);

  /// Null unless a power-up waits here.
  std::shared_ptr<Collectible::PowerUpModel> PowerUpModel() const { return *Model->PowerUpModel; }
  void OnInvalidDaub() { View->ShowInvalidDaub(); }
  void ForceCollectCellItem();
  /// The item's view ends by itself.
  void DetachCellItem();

 private:
  void OnApplyView(CardCellView& view) override;
  void OnDispose() override;
  void SetCollectible();
  Task<> ShowCollectible(std::shared_ptr<CollectibleModel> model, Domain::Collectible collectible);
  Task<> SetPowerUp(std::shared_ptr<Collectible::PowerUpModel> model);

  Ref<IPatternVisualizer> _patternVisualizer;
  Services::Game::IGameService* _gameService;
  IGameUIFactory* _gameUiFactory;
  Services::Lobby::Domain::CardType _cardType;
  std::shared_ptr<CollectiblePresenter> _collectible;
  std::shared_ptr<PowerUpPresenter> _powerUpPresenter;
};

}  // namespace Plumtide::Scenes::Game::UI::Card::CardCell
