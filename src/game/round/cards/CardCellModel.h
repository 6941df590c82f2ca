#pragma once

#include "game/round/cards/CellCollectible.h"
#include "game/round/cards/CellPowerUp.h"

namespace Plumtide::Scenes::Game::UI::Card::CardCell {

using Domain::CardCell;

/// A number and what lies on it, before there is a card.
struct CardCellInfo {
  explicit CardCellInfo(int bingoNumber) : BingoNumber(bingoNumber) {}

  int BingoNumber;
  std::optional<int> CollectibleId;
};

/// A cell of a card, and the item that it carries. Comes from `Make`.
class CardCellModel final : public Object, public Engine::Core::PanelModel, public IDisposable {
 public:
  explicit CardCellModel(std::shared_ptr<CardCell> cell);

  /// From now on the cell's daubs touch no item.
  void DetachCellItem();
  void Dispose() override { _powerUpSubscription.Dispose(); }

  const ReactiveProperty<int>& Number;
  ReactiveProperty<Domain::DaubState>& DaubState;
  ReactiveProperty<bool>& IsPartOfBingo;
  // Either may be null.
  std::shared_ptr<Collectible::CollectibleModel> CollectibleModel;
  ReactiveProperty<std::shared_ptr<Collectible::PowerUpModel>> PowerUpModel;

 private:
  void CreatePowerUp(const std::optional<Services::Lobby::Domain::PowerUps::PowerUpData>& powerUp);

  std::shared_ptr<CardCell> _cell;
  Subscription _powerUpSubscription;
};

}  // namespace Plumtide::Scenes::Game::UI::Card::CardCell
