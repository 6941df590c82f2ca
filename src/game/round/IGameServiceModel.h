#pragma once

#include <memory>
#include <vector>

#include "game/modes/domain/GameModeEntity.h"
#include "game/round/domain/Card.h"
#include "game/round/domain/RoundRecords.h"
#include "platform/core/Time.h"
#include "platform/reactive/ReactiveCollection.h"
#include "platform/reactive/ReactiveDictionary.h"

namespace Plumtide::Services::Game {

using Domain::BingoRankData;
using Domain::DaubedCellInfo;

using CardPtr = std::shared_ptr<Scenes::Game::Domain::Card>;
/// By the id of a currency or a component.
using CollectedAmounts = OrderedMap<std::int64_t, std::int64_t>;

/// The round being played. What the results screen needs of it stays until that screen resets it.
class IGameServiceModel {
 public:
  virtual ~IGameServiceModel() = default;

  /// Null between rounds.
  virtual std::shared_ptr<GameModes::Domain::GameModeEntity> GameMode() const = 0;
  virtual int CountCards() const = 0;
  virtual int MaxBingoCount() const = 0;
  virtual const ReactiveCollection<int>& DrawnBalls() const = 0;
  /// Everybody's, by rank.
  virtual const ReactiveDictionary<int, BingoRankData>& Bingos() const = 0;
  /// The power-ups that are still to come. May be null.
  virtual const ReactiveProperty<std::shared_ptr<Lobby::Domain::PowerUps::PowerUpSetData>>& CurrentPowerUpSet()
      const = 0;
  virtual int PowerUpEnergy() const = 0;
  /// On the device's clock.
  virtual UtcTime StartGameTime() const = 0;
  /// What the player had collected before rejoining the round.
  virtual const CollectedAmounts& AlreadyCollectedCollectibles() const = 0;

  /// Null for an index without a card.
  virtual CardPtr GetCard(int index) const = 0;
  virtual const std::vector<CardPtr>& GetAllCards() const = 0;
  virtual bool IsDaubCorrectOnClient(int daubedNumber) const = 0;
  /// By how much that type of card multiplies, in the pack in use. Throws for a currency that no card multiplies.
  virtual int GetAmountForCardType(Lobby::Domain::CardType cardType,
                                   Clubhouse::Catalog::Domain::CurrencyType currencyType, bool isPrizePool) const = 0;
  virtual void Reset() = 0;

  /// -1 after a reset.
  ReactiveProperty<int> CountBingosLeft;
  ReactiveProperty<int> CountPlayers;
  /// Every verdict, in order of arrival.
  ReactiveCollection<DaubedCellInfo> DaubedCells;
  /// Of all rewards. Each DoubleRewards power-up adds one.
  ReactiveProperty<int> CurrentMultiplier{1};
};

}  // namespace Plumtide::Services::Game
