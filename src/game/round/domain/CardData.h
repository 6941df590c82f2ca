#pragma once

#include <vector>

#include "game/lobby/domain/CardType.h"
#include "game/round/domain/DaubState.h"
#include "platform/core/OrderedMap.h"

namespace Plumtide::Services::Game::Domain {

/// A card as it is dealt or restored.
struct CardData {
  DESCRIBE(CardData, (), (Numbers, DaubStates, Collectibles, CardType, IsLocked))

  std::vector<int> Numbers;
  std::vector<Scenes::Game::Domain::DaubState> DaubStates;
  /// The collectible's id for each cell that carries one.
  OrderedMap<int, int> Collectibles;
  Lobby::Domain::CardType CardType = Lobby::Domain::CardType::Basic;
  /// A bingo call has locked the card before the player rejoined the round.
  bool IsLocked = false;
};

}  // namespace Plumtide::Services::Game::Domain
