#pragma once

#include <optional>
#include <vector>

#include "game/round/IGameServiceModel.h"
#include "game/round/domain/Collectible.h"

namespace Plumtide::Services::Game {

using GamePatterns = std::vector<Scenes::Game::GamePattern>;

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
                                     Callback<void(const Scenes::Game::Collectible&)> callback) = 0;

  virtual void CellDaub(int cardIndex, int cellIndex) = 0;
  virtual void CallBingo(int cardIndex) = 0;
  /// Does nothing without the energy, or while the last one is unanswered.
  virtual void PerformPowerUp() = 0;
  virtual void LeaveGame() = 0;
  virtual int GetAmountForCardType(Lobby::CardType cardType, CurrencyType currencyType, bool isPrizePool) const = 0;

  /// The answer to the player's call: card index, power-up energy, status, patterns, best rank.
  Event<int, int, BingoStatus, GamePatterns, int> BingoCalled;
  /// Patterns that need no call: card index, power-up energy, points, patterns.
  Event<int, int, int, GamePatterns> ComboMade;
  /// It waits on a cell now: card index, cell index.
  Event<Lobby::PowerUpData, int, int> PowerUpPlaced;
  /// The new energy, and the card and cell that it came from, if it did.
  Event<int, std::optional<int>, std::optional<int>> PowerUpEnergyChanged;
  /// It has taken effect: card index, cell index, reward id, reward amount.
  Event<Lobby::PowerUpData, int, int, int, int> PowerUpTriggered;
  /// The server has accepted a PerformPowerUp.
  Event<Lobby::PowerUpData> PowerUpUsed;
  /// At most once in a round.
  Event<FinishReason> GameEnded;
  Event<> GameAborted;
};

}  // namespace Plumtide::Services::Game
