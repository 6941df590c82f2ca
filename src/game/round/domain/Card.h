#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "game/lobby/domain/CardType.h"
#include "game/lobby/domain/PowerUpData.h"
#include "game/round/domain/DaubState.h"
#include "game/round/domain/GamePattern.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Plumtide::Scenes::Game::Domain {

class CardCell {
 public:
  CardCell(int number, Domain::DaubState initialDaubState, std::optional<int> collectibleId = std::nullopt)
      : Number(number), DaubState(initialDaubState), CollectibleId(collectibleId) {}

  void UpdateDaubState(Domain::DaubState state) { DaubState = state; }

  const ReactiveProperty<int> Number;
  ReactiveProperty<Domain::DaubState> DaubState;
  /// The cell belongs to a pattern that has been claimed.
  ReactiveProperty<bool> IsPartOfBingo;
  const std::optional<int> CollectibleId;
  /// The power-up that the server has placed here.
  ReactiveProperty<std::optional<Services::Lobby::Domain::PowerUps::PowerUpData>> PowerUpData;
};

/// One of the player's cards in a round. It outlives a reconnect, which only refreshes its daubs.
class Card {
 public:
  Card(std::vector<std::shared_ptr<CardCell>> cells, Services::Lobby::Domain::CardType cardType)
      : Cells(std::move(cells)), CardType(cardType) {}

  int CellCount() const { return static_cast<int>(Cells.size()); }
  /// Null for an index that is not on the card.
  std::shared_ptr<CardCell> GetCell(int index) const;
  /// Sets the cells' states in order. The states are never more than the cells: a card of a round's message comes
  /// with all 25, and so do the tutorial's.
  void UpdateCardDaubState(std::span<const DaubState> daubStates);

  bool IsLocked() const { return _isLocked; }
  void SetLocked() { _isLocked = true; }

  const std::vector<std::shared_ptr<CardCell>> Cells;
  const Services::Lobby::Domain::CardType CardType;
  /// In the order in which they were claimed.
  std::vector<PlatformClient::Messages::Sync::Game::Domain::GamePattern> CalledBingos;
  std::vector<int> BingoRanks;

 private:
  bool _isLocked = false;
};

}  // namespace Plumtide::Scenes::Game::Domain
