#include "game/round/GameService.h"

#include "framework/core/logging/PTDLogType.h"
#include "game/lobby/messages/LobbySyncs.h"
#include "game/modes/IGameModeService.h"
#include "game/results/ResultService.h"
#include "game/round/BingoWinners.h"
#include "game/round/domain/PatternChecker.h"
#include "game/round/messages/RoundNotifies.h"
#include "ui/bag/IInventoryService.h"
#include "ui/factories/IGenericUiFactory.h"

using Plumtide::PlatformClient::Messages::Notify::Game::BingoCallNotify;
using Plumtide::PlatformClient::Messages::Notify::Game::CellDaubedNotify;
using Plumtide::PlatformClient::Messages::Notify::Game::LeaveGameNotify;
using Plumtide::PlatformClient::Messages::Notify::Game::PerformPowerupNotify;
using Plumtide::PlatformClient::Messages::Sync::Game::BingoRankSync;
using Plumtide::PlatformClient::Messages::Sync::Game::CellDaubedSync;
using Plumtide::PlatformClient::Messages::Sync::Game::ComboMadeSync;
using Plumtide::PlatformClient::Messages::Sync::Game::DaubedStatus;
using Plumtide::PlatformClient::Messages::Sync::Game::GameAbortedSync;
using Plumtide::PlatformClient::Messages::Sync::Game::GameLoadedSync;
using Plumtide::PlatformClient::Messages::Sync::Game::GameOverSync;
using Plumtide::PlatformClient::Messages::Sync::Game::OwnBingoCalledSync;
using Plumtide::PlatformClient::Messages::Sync::Game::PlayerCountChangedSync;
using Plumtide::PlatformClient::Messages::Sync::Game::PowerUpPlacedStatus;
using Plumtide::PlatformClient::Messages::Sync::Game::PowerUpPlacedSync;
using Plumtide::PlatformClient::Messages::Sync::Game::PowerUpRewardSync;
using Plumtide::PlatformClient::Messages::Sync::Game::RollNewBallSync;
using Plumtide::PlatformClient::Messages::Sync::Game::UnfinishedGameSync;
using Plumtide::PlatformClient::Messages::Sync::Lobby::GameAboutToStartSync;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Services::Game {

using Lobby::Domain::PowerUps::PowerUpType;
using Scenes::Game::Domain::Collectible;

void GameService::Initialize() {
  IMessageSubscriber& messages = *_messageSubscriber;
  messages.Subscribe(_listening, [this](const GameLoadedSync& round) { OnGameLoaded(round); });
  messages.Subscribe(_listening, this, &GameService::OnNewBall);
  messages.Subscribe(_listening, this, &GameService::OnOwnBingoCalled);
  messages.Subscribe(_listening, this, &GameService::OnPowerUpPlaced);
  messages.Subscribe(_listening, this, &GameService::OnPowerUpReward);
  messages.Subscribe(_listening, this, &GameService::OnGameOver);
  messages.Subscribe(_listening, this, &GameService::OnCellDaubed);
  messages.Subscribe(_listening, this, &GameService::OnComboMade);
  messages.Subscribe(_listening, this, &GameService::OnBingoRank);
  messages.Subscribe(_listening, this, &GameService::OnPlayerCountChanged);
  messages.Subscribe<GameAbortedSync>(_listening, [this] { GameAborted.Raise(); });
  messages.Subscribe<UnfinishedGameSync>(_listening, this, &GameService::OnUnfinishedGame);
  messages.Subscribe<GameAboutToStartSync>(_listening, this, &GameService::Clear);
}

void GameService::Clear() {
  _reconnected = false;
  Reset();
}

void GameService::GetDataForCollectible(std::int64_t collectibleId, Callback<void(const Collectible&)> callback) {
  if (const Collectible* known = Find(_collectibles, collectibleId)) return callback(Collectible(*known));
  const CurrencyType currency = _inventoryService->GetCurrencyType(collectibleId);
  if (currency != CurrencyType::None) LoadCollectible(collectibleId, currency, std::move(callback));
}

void GameService::CellDaub(int cardIndex, int cellIndex) {
  _messageNotifySender->Send(CellDaubedNotify{.CardIndex = cardIndex, .CellIndex = cellIndex});
}

void GameService::CallBingo(int cardIndex) { _messageNotifySender->Send(BingoCallNotify{.CardIndex = cardIndex}); }

void GameService::PerformPowerUp() {
  if (_isTriggeringPowerUp || !_model->TryPerformPowerUp()) return;
  // Before the event, whose handlers may ask for the next one.
  _isTriggeringPowerUp = true;
  PowerUpEnergyChanged.Raise({.Energy = _model->PowerUpEnergy()});
  _messageNotifySender->Send(PerformPowerupNotify());
}

void GameService::LeaveGame() { _messageNotifySender->Send(LeaveGameNotify()); }

int GameService::GetAmountForCardType(Lobby::Domain::CardType cardType, CurrencyType currencyType,
                                      bool isPrizePool) const {
  return _model->GetAmountForCardType(cardType, currencyType, isPrizePool);
}

Task<> GameService::OnGameLoaded(GameLoadedSync round) {
  Reset();
  const auto mode = _gameModeService->GetGameMode(round.GameModeId);
  if (!mode) {
    CVLog::LogError(PTDLogType::Game, "Can't load a round of the unknown game mode {0}", round.GameModeId);
    co_return;
  }
  _model->InitializeGame(mode, round);
  Scenes::Game::Utils::PatternChecker::SetPatterns(mode->Data->BingoPatternConfig.Patterns);

  // All pictures are asked for at once, so that a rejoin waits for the slowest one only.
  std::vector<Task<BingoRankData>> winners;
  for (const BingoRankDto& winner : round.Winners.value_or(std::vector<BingoRankDto>())) {
    if (winner.BingoRank > round.BingoStartAmount) continue;
    winners.push_back(_winners->GetRankDataFromDto(winner, _round.Token()));
  }
  for (const Task<BingoRankData>& winner : winners) co_await RecordWinner(winner);
  _isInitialized = true;
}

void GameService::OnNewBall(const RollNewBallSync& sync) {
  // A ball is drawn once in a round; one that comes again is the same ball, and stands once in the rail.
  if (_model->DrawnBalls().Contains(sync.BallValue)) {
    return CVLog::LogWarning(PTDLogType::Game, "The ball {0} has been called already", sync.BallValue);
  }
  _model->AddNewBall(sync.BallValue);
}

void GameService::OnOwnBingoCalled(const OwnBingoCalledSync& sync) {
  if (!HasCard(sync.CardId)) return;
  BingoCalled.Raise({.CardIndex = sync.CardId,
                     .PowerUpEnergy = sync.PowerUpEnergy,
                     .Status = sync.Status,
                     .Patterns = sync.Patterns,
                     .BingoRank = sync.BingoRank});
  _model->BingoCalled(sync.CardId, sync.Patterns, sync.BingoRank);
}

void GameService::OnPowerUpPlaced(const PowerUpPlacedSync& sync) {
  if (sync.Status != PowerUpPlacedStatus::Success) return OnPowerUpRefused(sync.Status);
  _isTriggeringPowerUp = false;
  _hasHadPowerUpTriggerError = false;
  const auto powerUp = _model->GetPowerUpDataFromId(sync.PowerUpId);
  if (!powerUp) return;

  PowerUpUsed.Raise(*powerUp);
  if (powerUp->Id <= PowerUpType::TripleDaub) {
    PowerUpTriggered.Raise({.PowerUp = *powerUp});
  } else if (HasCard(sync.CardIndex)) {
    _model->GetCard(sync.CardIndex)->GetCell(sync.CellIndex)->PowerUpData = powerUp;
    PowerUpPlaced.Raise({.PowerUp = *powerUp, .CardIndex = sync.CardIndex, .CellIndex = sync.CellIndex});
  }
}

void GameService::OnPowerUpRefused(PowerUpPlacedStatus status) {
  _hasHadPowerUpTriggerError = true;
  CVLog::LogError(PTDLogType::Game, "Error triggering power up with error code: {0}", status);
  _model->UpdatePowerUpEnergy();
  PowerUpEnergyChanged.Raise({.Energy = _model->PowerUpEnergy()});
  // After the event, or a meter that fires by itself would be refused for ever.
  _isTriggeringPowerUp = false;
}

void GameService::OnPowerUpReward(const PowerUpRewardSync& sync) {
  const auto powerUp = _model->GetPowerUpDataFromId(sync.PowerUpId);
  if (!powerUp || !HasCard(sync.CardId)) return;
  if (powerUp->Id == PowerUpType::DoubleRewards) _model->CurrentMultiplier = *_model->CurrentMultiplier + 1;
  PowerUpTriggered.Raise({.PowerUp = *powerUp,
                          .CardId = sync.CardId,
                          .CellId = sync.CellId,
                          .RewardId = sync.RewardId,
                          .RewardAmount = sync.RewardAmount});
}

void GameService::OnGameOver(const GameOverSync& sync) {
  if (std::exchange(_isGameEnding, true)) return;
  GameEnded.Raise(sync.FinishReason);
  ++_gamesPlayedConfig->Data().AmountOfGamesPlayed;
  _gamesPlayedConfig->Save();

  std::vector<std::vector<int>> ranksPerCard;
  for (const CardPtr& card : _model->GetAllCards()) ranksPerCard.push_back(card->BingoRanks);
  _resultService->SetBingoRanksPerCard(std::move(ranksPerCard));
  _model->HandleGameOver();
  _collectibles.clear();
  // The model has let go of the winners, and a rejoin is into a running round only: nothing shows their faces again,
  // which would otherwise stay until the next round, through the results and the clubhouse.
  _winners->Clear();
}

void GameService::OnCellDaubed(const CellDaubedSync& sync) {
  if (!HasCard(sync.CardId)) return;
  _model->DaubedCells.Add({sync.CardId, sync.CellIndex, sync.Status, sync.IsFromPowerUp});
  if (sync.Status != DaubedStatus::Success) return;
  if (sync.PowerUpEnergy != 0) SetEnergy(sync.PowerUpEnergy, sync.CardId, sync.CellIndex);
  RetryRefusedPowerUp();
}

void GameService::OnComboMade(const ComboMadeSync& sync) {
  if (!HasCard(sync.CardId)) return;
  ComboMade.Raise({.CardIndex = sync.CardId,
                   .PowerUpEnergy = sync.PowerUpEnergy,
                   .Points = sync.Points,
                   .Patterns = sync.Patterns});
  std::optional<int> firstCell;
  if (!sync.Patterns.empty() && !sync.Patterns.front().OccurredCellIndexes.empty()) {
    firstCell = sync.Patterns.front().OccurredCellIndexes.front();
  }
  SetEnergy(sync.PowerUpEnergy, sync.CardId, firstCell);
  RetryRefusedPowerUp();
}

void GameService::OnBingoRank(const BingoRankSync& sync) {
  // A late rank would be dropped once its face had come.
  if (_isGameEnding || sync.BingoRank > _model->MaxBingoCount()) return;
  RecordWinner(_winners->GetRankDataFromDto({sync.PlayerName, sync.BingoRank, sync.IsNpc}, _round.Token()));
}

void GameService::OnPlayerCountChanged(const PlayerCountChangedSync& sync) { _model->CountPlayers = sync.PlayerCount; }

void GameService::OnUnfinishedGame() {
  _isInitialized = false;
  _reconnected = true;
}

void GameService::Reset() {
  const bool isReconnect = std::exchange(_reconnected, false);
  _isInitialized = false;
  _round.Renew();
  _model->Reset(isReconnect);
  _collectibles.clear();
  _isGameEnding = false;
  _isTriggeringPowerUp = false;
  if (!isReconnect) _winners->Clear();
}

Task<> GameService::RecordWinner(Task<BingoRankData> winner) {
  const BingoRankData data = co_await winner;
  if (!_isGameEnding) _model->AddBingoRankData(data);
}

Task<> GameService::LoadCollectible(std::int64_t id, CurrencyType currency,
                                    Callback<void(const Collectible&)> callback) {
  const Sprite sprite = co_await _genericUiFactory->GetCurrencySprite(currency);
  const Collectible collectible = _collectibles.try_emplace(id, Collectible{id, sprite, currency}).first->second;
  callback(collectible);
}

void GameService::SetEnergy(int energy, int cardIndex, std::optional<int> cellIndex) {
  _model->SetPowerUpEnergy(energy);
  PowerUpEnergyChanged.Raise({.Energy = energy, .CardIndex = cardIndex, .CellIndex = cellIndex});
}

void GameService::RetryRefusedPowerUp() {
  if (_hasHadPowerUpTriggerError) PerformPowerUp();
}

// The frame has kept the card's index within bounds and its cells on a card, but a round has only the cards that the
// player bought.
bool GameService::HasCard(int cardIndex) const {
  if (_model->GetCard(cardIndex)) return true;
  CVLog::LogError(PTDLogType::Game, "The round has no card {0}", cardIndex);
  return false;
}

}  // namespace Plumtide::Services::Game
