/*
 * Turns the server's messages about a round into state that the screens read and observe.
 * InitializeGame takes the game mode and the loaded round, fills the cards, balls and power-ups,
 * and rebuilds the daub results from the cards. During play the smaller methods change that state
 * one event at a time: a ball, a bingo rank, a power-up paid for or given back. The mode supplies
 * the limits, costs and card packs, so it has to be set before whatever looks something up in it.
 * Reset empties the model for the next round.
 */
#include "game/round/domain/GameServiceModel.h"

#include "engine/extensions/Extensions.h"
#include "framework/core/logging/PTDLogType.h"

using Plumtide::Engine::Core::Extensions::DictionaryExtensions::SafeGet;
using Plumtide::PlatformClient::Messages::Sync::Game::DaubedStatus;
using Plumtide::PlatformClient::Messages::Sync::Game::GameLoadedSync;
using Plumtide::PlatformClient::Messages::Sync::Game::Domain::GamePattern;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Services::Game {
namespace {

using Lobby::Domain::PowerUps::PowerUpData;
using Scenes::Game::Domain::Card;
using Scenes::Game::Domain::CardCell;
using Scenes::Game::Domain::DaubState;

}  // namespace

bool IsMaterialOrConsumable(CurrencyType currency) {
  using enum CurrencyType;
  // Compares enumerator values with both ends included, so the order of CurrencyType decides what
  // belongs here.
  return (currency >= TimberPlanks && currency <= BoltOfCloth) || (currency >= Present && currency <= Carps);
}

CardPtr GameServiceModel::GetCard(int index) const {
  // Null for an index outside the cards, which callers have to check.
  return index >= 0 && index < CountCards() ? _cards[index] : nullptr;
}

int GameServiceModel::GetAmountForCardType(Lobby::Domain::CardType cardType, CurrencyType currencyType,
                                           bool isPrizePool) const {
  const Lobby::Domain::CardConfig* found = Find(_usedCardPackData.CardConfigs, cardType);
  // A pack that the server sent without this card type pays nothing for it, and the bingo goes on.
  if (found == nullptr) {
    CVLog::LogError(PTDLogType::Game, "The card pack {0} has no config for the card type {1}", _usedCardPackData.Id,
                    cardType);
    return 0;
  }
  const Lobby::Domain::CardConfig& config = *found;
  // The prize pool goes before the currency: with isPrizePool set, currencyType is not looked at,
  // so even a currency that would throw below gets a multiplier.
  if (isPrizePool) return config.MultiplierPrizePool;
  if (currencyType == CurrencyType::Coins) return config.MultiplierCoins;
  if (currencyType == CurrencyType::Supplies) return config.MultiplierSupplies;
  if (IsMaterialOrConsumable(currencyType)) return config.MultiplierConsumables;
  throw std::out_of_range("currencyType");
}

void GameServiceModel::InitializeGame(std::shared_ptr<GameModes::Domain::GameModeEntity> gameMode,
                                      const GameLoadedSync& round) {
  // First, because UseCardPack and QueuePowerUps search the mode's data.
  _gameMode = std::move(gameMode);
  CountPlayers = round.PlayerCount;
  SetCards(round.Cards);
  _maxBingoCount = _gameMode->Data->MaxBingos;
  UseCardPack(round.CardPackConfigId);
  // Over a round that was not reset, the ranks already won are still held: a start amount of 10
  // with 3 of them leaves 7.
  CountBingosLeft = round.BingoStartAmount - _bingos.Count();
  _startGameTime = Time::UtcNow() + std::chrono::seconds(round.RoundStartCooldown);
  QueuePowerUps(round.PowerUpIds, round.PowerUpIndex);
  // A message without amounts leaves the ones held before in place.
  if (round.AlreadyCollectedCollectibles) _alreadyCollected = *round.AlreadyCollectedCollectibles;
  for (const int ball : round.Balls.value_or(std::vector<int>())) {
    if (!_balls.Contains(ball)) AddNewBall(ball);
  }
  // Has to follow SetCards, since it reads the daub states back from the cards.
  RestoreDaubResults();
  _powerUpEnergy = round.PowerUpEnergy;
}

void GameServiceModel::Reset(bool isReconnect) {
  if (isReconnect) return;
  _cards.clear();
  _powerUpEnergy = 0;
  _currentPowerUpSet.Set(nullptr);
  _maxBingoCount = 0;
  _balls.Clear();
  _bingos.Clear();
  // AddBingoRankData stops at 0, so -1 stays apart from what it leaves when the bingos run out.
  CountBingosLeft = -1;
  CountPlayers = 0;
  _startGameTime = {};
  DaubedCells.Clear();
  _gameMode = nullptr;
  _alreadyCollected.clear();
  CurrentMultiplier = 1;
}

void GameServiceModel::SetCards(const std::vector<CardData>& cards) {
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (i < _cards.size()) {
      // Updated in place, so whoever holds the card's pointer sees the new daubs. Cards beyond the
      // end of the list stay as they are.
      _cards[i]->UpdateCardDaubState(cards[i].DaubStates);
    } else {
      _cards.push_back(CardDataToCard(cards[i]));
    }
    // Locks are set here but not lifted: a card that was locked before stays locked when the
    // message says otherwise.
    if (cards[i].IsLocked) _cards[i]->SetLocked();
  }
}

CardPtr GameServiceModel::CardDataToCard(const CardData& cardData) {
  std::vector<std::shared_ptr<CardCell>> cells;
  for (std::size_t i = 0; i < cardData.Numbers.size(); ++i) {
    // Numbers sets how many cells there are; at() throws if there are fewer daub states than
    // numbers.
    cells.push_back(std::make_shared<CardCell>(cardData.Numbers[i], cardData.DaubStates.at(i),
                                               SafeGet(cardData.Collectibles, static_cast<int>(i))));
  }
  return std::make_shared<Card>(std::move(cells), cardData.CardType);
}

std::optional<PowerUpData> GameServiceModel::GetPowerUpDataFromId(int id) const {
  if (_gameMode) {
    const auto& available = _gameMode->Data->PowerUpConfig.AvailablePowerUps;
    const auto found =
        std::ranges::find(available, static_cast<Lobby::Domain::PowerUps::PowerUpType>(id), &PowerUpData::Id);
    if (found != available.end()) return *found;
  }
  CVLog::LogError(PTDLogType::Game, "The round has no power-up with id {0}", id);
  return std::nullopt;
}

std::vector<PowerUpData> GameServiceModel::GetPowerUpDataFromIds(std::span<const int> ids) const {
  std::vector<PowerUpData> powerUps;
  for (const int id : ids) {
    // Unknown ids are left out, so the result can be shorter than the ids and positions in the two
    // need not match.
    if (const auto powerUp = GetPowerUpDataFromId(id)) powerUps.push_back(*powerUp);
  }
  return powerUps;
}

bool GameServiceModel::TryPerformPowerUp() {
  if (!_gameMode) return false;
  const int cost = _gameMode->Data->PowerUpConfig.PowerUpEnergyCost;
  // Energy equal to the cost is enough and leaves 0. Nothing is taken on a refusal.
  if (_powerUpEnergy < cost) return false;
  _powerUpEnergy -= cost;
  return true;
}

void GameServiceModel::UpdatePowerUpEnergy() {
  if (!_gameMode) return;
  const Domain::Config::PowerUpConfig& config = _gameMode->Data->PowerUpConfig;
  // The limit can swallow part of what is given back: with 9 energy, a cost of 3 and a limit of
  // 10, the result is 10, not 12.
  _powerUpEnergy = std::min(_powerUpEnergy + config.PowerUpEnergyCost, config.PowerUpEnergyLimit);
}

void GameServiceModel::BingoCalled(int cardIndex, const std::vector<GamePattern>& patterns, int bingoRank) {
  const CardPtr card = GetCard(cardIndex);
  if (!card) return;
  // Several patterns in one call take consecutive ranks: rank 4 with three patterns records 4, 5
  // and 6.
  for (int i = 0; i < std::ssize(patterns); ++i) card->BingoRanks.push_back(bingoRank + i);
  if (_gameMode->Data->BingoCallConfig.CallLocksCard) card->SetLocked();
}

void GameServiceModel::AddNewBall(int ballValue) { _balls.Add(ballValue); }

void GameServiceModel::AddBingoRankData(const BingoRankData& bingoRankData) {
  // Keyed by rank, so a rank reported twice replaces its entry and is not counted twice below.
  _bingos.Set(bingoRankData.BingoRank, bingoRankData);
  CountBingosLeft = std::max(0, _maxBingoCount - _bingos.Count());
}

void GameServiceModel::HandleGameOver() {
  // Cards, balls and energy stay until Reset, so they can still be read after the round has ended.
  _bingos.Clear();
  _currentPowerUpSet.Set(nullptr);
}

void GameServiceModel::UseCardPack(std::int64_t id) {
  const auto& packs = _gameMode->Data->CardPackData;
  const auto used = std::ranges::find(packs, id, &Lobby::Domain::CardPackData::Id);
  if (used != packs.end()) {
    _usedCardPackData = *used;
    return;
  }
  CVLog::LogError(PTDLogType::Game, "The round's mode has no card pack {0}", id);
  // An unknown id falls back to the mode's first pack, or to a default one if the mode has none.
  _usedCardPackData = packs.empty() ? Lobby::Domain::CardPackData() : packs.front();
}

void GameServiceModel::QueuePowerUps(const std::optional<std::vector<int>>& ids, int first) {
  // No set at all is null, which differs from the empty set that results when each power-up has
  // been used.
  if (!ids || first < 0) return _currentPowerUpSet.Set(nullptr);
  // Five ids with first at 3 leave the last two. Clamping to the size keeps subspan within its
  // bounds when first is past the end.
  const auto remaining = std::span(*ids).subspan(std::min<std::size_t>(first, ids->size()));
  _currentPowerUpSet = std::make_shared<Lobby::Domain::PowerUps::PowerUpSetData>(
      Lobby::Domain::PowerUps::PowerUpSetData{GetPowerUpDataFromIds(remaining)});
}

void GameServiceModel::RestoreDaubResults() {
  for (int card = 0; card < CountCards(); ++card) {
    for (int cell = 0; cell < _cards[card]->CellCount(); ++cell) {
      const DaubState state = *_cards[card]->Cells[cell]->DaubState;
      // Checked before use, because the choice below would take an unknown value for a false daub.
      if (!IsEnumMember(state)) throw std::out_of_range("DaubState");
      if (state == DaubState::Undaubed) continue;
      // IsFromPowerUp keeps its default of false, as the cell's state does not tell how it was
      // daubed.
      DaubedCells.Add({card, cell, state == DaubState::Daubed ? DaubedStatus::Success : DaubedStatus::FalseDaub});
    }
  }
}

}  // namespace Plumtide::Services::Game
