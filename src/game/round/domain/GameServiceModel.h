#pragma once

#include <span>

#include "game/round/IGameServiceModel.h"

namespace Plumtide::Services::Game {

using Clubhouse::Catalog::Domain::CurrencyType;
using Domain::BingoRankData;
using Domain::CardData;

/// The building materials (104 to 114) and the consumables (200 to 209), which card types multiply alike.
bool IsMaterialOrConsumable(CurrencyType currency);

/// The round's state, for whoever runs the round to write: the game service, or the tutorial's script.
class GameServiceModel final : public Object, public IGameServiceModel {
 public:
  DESCRIBE_BASES(GameServiceModel, IGameServiceModel)

  std::shared_ptr<GameModes::Domain::GameModeEntity> GameMode() const override { return _gameMode; }
  int CountCards() const override { return static_cast<int>(_cards.size()); }
  int MaxBingoCount() const override { return _maxBingoCount; }
  const ReactiveCollection<int>& DrawnBalls() const override { return _balls; }
  const ReactiveDictionary<int, BingoRankData>& Bingos() const override { return _bingos; }
  const ReactiveProperty<std::shared_ptr<Lobby::Domain::PowerUps::PowerUpSetData>>& CurrentPowerUpSet() const override {
    return _currentPowerUpSet;
  }
  int PowerUpEnergy() const override { return _powerUpEnergy; }
  UtcTime StartGameTime() const override { return _startGameTime; }
  const CollectedAmounts& AlreadyCollectedCollectibles() const override { return _alreadyCollected; }

  CardPtr GetCard(int index) const override;
  const std::vector<CardPtr>& GetAllCards() const override { return _cards; }
  bool IsDaubCorrectOnClient(int daubedNumber) const override { return _balls.Contains(daubedNumber); }
  int GetAmountForCardType(Lobby::Domain::CardType cardType, CurrencyType currencyType,
                           bool isPrizePool) const override;
  void Reset() override { Reset(false); }

  /// Over a round that was not reset, it refreshes the cards and adds the balls that were missed.
  void InitializeGame(std::shared_ptr<GameModes::Domain::GameModeEntity> gameMode,
                      const PlatformClient::Messages::Sync::Game::GameLoadedSync& round);
  /// A reconnect keeps everything.
  void Reset(bool isReconnect);
  void SetCards(const std::vector<CardData>& cards);
  static CardPtr CardDataToCard(const CardData& cardData);

  /// Nothing, after an error line, for an id that the mode lacks.
  std::optional<Lobby::Domain::PowerUps::PowerUpData> GetPowerUpDataFromId(int id) const;
  std::vector<Lobby::Domain::PowerUps::PowerUpData> GetPowerUpDataFromIds(std::span<const int> ids) const;
  /// Takes a power-up's cost, if there is enough energy.
  bool TryPerformPowerUp();
  /// Gives that cost back.
  void UpdatePowerUpEnergy();

  void BingoCalled(int cardIndex,
                   const std::vector<PlatformClient::Messages::Sync::Game::Domain::GamePattern>& patterns,
                   int bingoRank);
  /// A number that is no ball is logged and dropped.
  void AddNewBall(int ballValue);
  void AddBingoRankData(const BingoRankData& bingoRankData);
  void HandleGameOver();

  void SetGameMode(std::shared_ptr<GameModes::Domain::GameModeEntity> gameMode) { _gameMode = std::move(gameMode); }
  void SetMaxBingoCount(int count) { _maxBingoCount = count; }
  void SetPowerUpEnergy(int energy) { _powerUpEnergy = energy; }
  void SetStartGameTime(UtcTime time) { _startGameTime = time; }
  void SetAlreadyCollectedCollectibles(CollectedAmounts amounts) { _alreadyCollected = std::move(amounts); }

 private:
  void UseCardPack(std::int64_t id);
  void QueuePowerUps(const std::optional<std::vector<int>>& ids, int first);
  void RestoreDaubResults();

  std::shared_ptr<GameModes::Domain::GameModeEntity> _gameMode;
  std::vector<CardPtr> _cards;
  Lobby::Domain::CardPackData _usedCardPackData;
  int _maxBingoCount = 0;
  ReactiveCollection<int> _balls;
  ReactiveDictionary<int, BingoRankData> _bingos;
  int _powerUpEnergy = 0;
  ReactiveProperty<std::shared_ptr<Lobby::Domain::PowerUps::PowerUpSetData>> _currentPowerUpSet;
  UtcTime _startGameTime;
  CollectedAmounts _alreadyCollected;
};

}  // namespace Plumtide::Services::Game
