#pragma once

#include <optional>
#include <vector>

#include "game/round/IGameServiceModel.h"
#include "game/round/domain/Collectible.h"

namespace Plumtide::Services::Game {

using PlatformClient::Messages::Sync::Game::BingoStatus;
using GamePatterns = std::vector<PlatformClient::Messages::Sync::Game::Domain::GamePattern>;

/// The server's answer to the player's bingo call.
struct BingoAnswer {
  int CardIndex = 0;
  int PowerUpEnergy = 0;
  BingoStatus Status = BingoStatus::Success;
  GamePatterns Patterns;
  /// The best rank among the patterns; the others follow it.
  int BingoRank = 0;
};

/// Patterns that were completed without a call.
struct Combo {
  int CardIndex = 0;
  int PowerUpEnergy = 0;
  int Points = 0;
  GamePatterns Patterns;
};

/// A power-up that waits on a cell now.
struct PlacedPowerUp {
  Lobby::Domain::PowerUps::PowerUpData PowerUp;
  int CardIndex = 0;
  int CellIndex = 0;
};

/// The power-up energy, with the card and cell that it came from when it came from one.
struct NewPowerUpEnergy {
  int Energy = 0;
  std::optional<int> CardIndex;
  std::optional<int> CellIndex;
};

/// A power-up that has taken effect on a cell, with what it gave.
struct TriggeredPowerUp {
  Lobby::Domain::PowerUps::PowerUpData PowerUp;
  int CardId = 0;
  int CellId = 0;
  int RewardId = 0;
  int RewardAmount = 0;
};

/// What the round's screen talks to. The server judges every action, and its verdicts come as events and as changes
/// of the model. The tutorial has a scripted one.
class IGameService {
 public:
  virtual ~IGameService() = default;

  /// The model holds the round that was loaded last.
  virtual bool IsInitialized() const = 0;
  virtual IGameServiceModel& Model() const = 0;
  /// Never calls back for an id that names no currency.
  virtual void GetDataForCollectible(std::int64_t collectibleId,
                                     Callback<void(const Scenes::Game::Domain::Collectible&)> callback) = 0;

  virtual void CellDaub(int cardIndex, int cellIndex) = 0;
  virtual void CallBingo(int cardIndex) = 0;
  /// Does nothing without the energy, or while the last one is unanswered.
  virtual void PerformPowerUp() = 0;
  virtual void LeaveGame() = 0;
  virtual int GetAmountForCardType(Lobby::Domain::CardType cardType,
                                   Clubhouse::Catalog::Domain::CurrencyType currencyType, bool isPrizePool) const = 0;

  Event<BingoAnswer> BingoCalled;
  Event<Combo> ComboMade;
  Event<PlacedPowerUp> PowerUpPlaced;
  Event<NewPowerUpEnergy> PowerUpEnergyChanged;
  Event<TriggeredPowerUp> PowerUpTriggered;
  /// The server has accepted a PerformPowerUp.
  Event<Lobby::Domain::PowerUps::PowerUpData> PowerUpUsed;
  /// At most once in a round.
  Event<PlatformClient::Handlers::Sync::Game::Domain::FinishReason> GameEnded;
  Event<> GameAborted;
};

}  // namespace Plumtide::Services::Game
