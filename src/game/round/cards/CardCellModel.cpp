/*
 * Gives a cell's view and presenter shared access to the cell's own properties, and makes the
 * models of the items on it. Keeping the cell's pointer keeps those references valid.
 */
#include "game/round/cards/CardCellModel.h"

namespace Plumtide::Scenes::Game::UI::Card::CardCell {

// Members are initialized in the order of declaration, so _cell must stay declared after the
// references that read the pointer before it is moved.
CardCellModel::CardCellModel(std::shared_ptr<CardCell> cell)
    : Number(cell->Number), DaubState(cell->DaubState), IsPartOfBingo(cell->IsPartOfBingo), _cell(std::move(cell)) {
  if (_cell->CollectibleId) CollectibleModel = std::make_shared<Collectible::CollectibleModel>(_cell);
  _powerUpSubscription = _cell->PowerUpData.Subscribe(this, &CardCellModel::CreatePowerUp);
}

void CardCellModel::DetachCellItem() {
  CollectibleModel = nullptr;
  PowerUpModel.Set(nullptr);
}

void CardCellModel::CreatePowerUp(const std::optional<Services::Lobby::Domain::PowerUps::PowerUpData>& powerUp) {
  PowerUpModel = powerUp ? std::make_shared<Collectible::PowerUpModel>(_cell, *powerUp) : nullptr;
}

}  // namespace Plumtide::Scenes::Game::UI::Card::CardCell
