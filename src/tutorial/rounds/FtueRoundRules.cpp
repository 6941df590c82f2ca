// How the tutorial's round judges daubs, bingo calls and power-ups, by the rules of its game mode. Each rule raises its
// events before it returns, and some run others: a daub may set off a placed power-up, which daubs and calls in turn.

#include "framework/core/logging/PTDLogType.h"
#include "platform/core/Random.h"
#include "profile/player/IPTDProfileModel.h"
#include "tutorial/rounds/FtueGameService.h"
#include "ui/bag/IInventoryService.h"

using Plumtide::PlatformClient::Handlers::Sync::Game::Domain::FinishReason;
using Plumtide::PlatformClient::Messages::Sync::Game::BingoStatus;
using Plumtide::PlatformClient::Messages::Sync::Game::DaubedStatus;
using Plumtide::PlatformClient::Messages::Sync::Game::Domain::GamePattern;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Services::FTUE {
namespace {

using Lobby::Domain::PowerUps::PowerUpData;
using Lobby::Domain::PowerUps::PowerUpType;
using Scenes::Game::PatternMatch;
using Scenes::Game::Domain::DaubState;
using Scenes::Game::Domain::Pattern;
namespace PatternChecker = Scenes::Game::Utils::PatternChecker;

/// Combos beyond these, found by one daub, count as occurred and pay nothing.
constexpr int MaxCombosPerDaub = 3;
// Credited times the round's multiplier, while FreeCollectiblesAmount below is credited as it
// stands.
constexpr int FreeCoinsAmount = 250;
constexpr int FreeCollectiblesAmount = 2;
constexpr std::string_view FreeCollectibleAssetName = "currency_woodenlog";

// Either flag is enough to be looked at; FindCombos then decides by the separate flags whether a
// match is paid as a combo, called as a bingo, or both.
bool IsCombo(const Pattern& pattern) { return pattern.ShouldAutoFind || pattern.ShouldAutoCall; }
bool IsCallable(const Pattern& pattern) { return pattern.IsCallable; }
bool IsRandomBingo(const Pattern& pattern) { return pattern.IsCallable && pattern.PossibleRandomBingo; }

}  // namespace

// Judges one cell by its present state. The early returns (locked card, cell already daubed, false
// daub that may not be corrected) record nothing; any other outcome is added to DaubedCells with
// its result. The indexes are not checked here, so PerformDaubPowerup tests scripted cells with
// HasCell before it calls this.
void FtueGameService::HandleDaub(int cardIndex, int cellIndex, bool forceDaub) {
  FtueSimulationCard& card = _simulationCards[cardIndex];
  if (card.IsLocked) return;

  // A reference into the layout, so that an assignment below changes the card at once.
  DaubState& state = card.DaubLayout[cellIndex];
  DaubedStatus result = DaubedStatus::Success;
  switch (state) {
    case DaubState::FalseDaub:
      // With correction on, a second daub of a wrongly daubed cell clears it again, and the record
      // says UnDaub.
      if (!Rules().DaubConfig.DaubCorrection) return;
      state = DaubState::Undaubed;
      result = DaubedStatus::UnDaub;
      break;
    case DaubState::Daubed:
      return;
    case DaubState::Undaubed:
      if (forceDaub || _model->IsDaubCorrectOnClient(card.NumberLayout[cellIndex])) {
        // Set before the cell's effect runs: an instant bingo placed here must see its own cell as
        // daubed, and a nested daub of this cell then stops at the Daubed case instead of setting
        // the effect off again.
        state = DaubState::Daubed;
        // Daubs made by a power-up bring no energy, so one power-up does not help to pay for the
        // next.
        if (!forceDaub) ChargeEnergy(_gameConfig->EnergyOnDaub(), cardIndex, cellIndex);
        // The effect runs before this daub is recorded, with all that it daubs and calls.
        if (const auto effect = card.PowerupCallback[cellIndex]) effect(cardIndex, cellIndex);
        // The reward follows the card's type and the current multiplier: an amount of 2 at
        // multiplier 3 adds 6 to this collectible. The cast widens the product to 64 bits before
        // it is multiplied.
        if (const auto collectible = card.CollectibleLayout[cellIndex]) {
          _collectibleRewards[*collectible] +=
              static_cast<std::int64_t>(_model->GetAmountForCardType(card.CardType, CurrencyType::Carps, false)) *
              Multiplier();
        }
      } else {
        // A wrong daub is recorded in either case. The mode decides whether it also leaves a mark
        // on the card, which then needs a correction before the cell can be daubed properly.
        result = DaubedStatus::InCorrect;
        if (Rules().DaubConfig.FalseDaubing) {
          state = DaubState::FalseDaub;
          result = DaubedStatus::FalseDaub;
        }
      }
      break;
    default:
      throw std::out_of_range("DaubState");
  }

  _model->DaubedCells.Add({cardIndex, cellIndex, result, forceDaub});
  // A wrong or corrected daub completes no pattern, so it needs no search.
  if (result == DaubedStatus::Success) FindCombos(cardIndex, cellIndex, forceDaub);
}

// Adds energy up to the mode's limit: 90 held, 25 added and a limit of 100 give 100. Once the
// scripted power-ups are used up nothing is charged and no event is raised, since there is nothing
// left to spend the energy on.
void FtueGameService::ChargeEnergy(int amount, int cardIndex, int cellIndex) {
  if (amount <= 0 || !HasScriptedPowerUpsLeft()) return;
  const int energy = std::min(_model->PowerUpEnergy() + amount, Rules().PowerUpConfig.PowerUpEnergyLimit);
  _model->SetPowerUpEnergy(energy);
  PowerUpEnergyChanged.Raise({.Energy = energy, .CardIndex = cardIndex, .CellIndex = cellIndex});
}

// Runs after a successful daub, in this order: record and sort the new matches, pay the combos,
// call the bingos that call themselves, then announce the bingos that the player may call.
void FtueGameService::FindCombos(int cardIndex, int cellIndex, bool forceDaub) {
  FtueSimulationCard& card = _simulationCards[cardIndex];
  PatternMatches combos;
  PatternMatches autoCalls;
  for (const PatternMatch& found : PatternChecker::FindPatterns(card.DaubLayout, IsCombo, card.OccuredPatterns)) {
    card.OccuredPatterns.insert(found.Mask);
    // The two tests are independent, so a pattern with both flags enters both lists.
    if (found.Pattern->IsCallable && found.Pattern->ShouldAutoCall) autoCalls.push_back(found);
    if (found.Pattern->ShouldAutoFind && std::ssize(combos) < MaxCombosPerDaub) {
      combos.push_back(found);
      // The setting works here as a switch. Each paid combo charges the full PowerUpEnergyCost,
      // whatever value of 1 or more the setting has.
      if (!forceDaub && _gameConfig->EnergyOnPattern() >= 1) {
        ChargeEnergy(Rules().PowerUpConfig.PowerUpEnergyCost, cardIndex, cellIndex);
      }
    }
  }

  const int supplies = _model->GetAmountForCardType(card.CardType, CurrencyType::Supplies, false);
  int points = 0;
  std::vector<GamePattern> comboPatterns;
  for (const PatternMatch& combo : combos) {
    points += combo.Pattern->Points;
    comboPatterns.push_back(ToGamePattern(combo, card.CardType));
  }
  // Combos of 2 and 3 points on a card with 10 supplies per point, at multiplier 2, pay (2 + 3) *
  // 10 * 2 = 100.
  _currencyRewards[CurrencyType::Supplies] += static_cast<std::int64_t>(points) * supplies * Multiplier();

  // The tutorial's own mode has no pattern that calls itself.
  if (!autoCalls.empty()) CallBingos(cardIndex, autoCalls);
  // Points in this event is the bare sum of the patterns' points, while the points inside Patterns
  // have already been multiplied by the card's supplies.
  if (!combos.empty())
    ComboMade.Raise({.CardIndex = cardIndex,
                     .PowerUpEnergy = _gameConfig->EnergyOnPattern(),
                     .Points = points,
                     .Patterns = comboPatterns});
  // This loop records no mask, so a bingo that the player leaves uncalled can be announced again
  // after a later daub.
  for (const PatternMatch& bingo : FindCallablePatterns(cardIndex)) {
    CanMakeBingo.Raise(cardIndex, Scenes::Game::ConvertBitMaskToIndexes(bingo.Mask));
  }
}

// The way in for a single card's call, also used by PerformInstantBingo. An empty search is passed
// on on purpose, since CallBingos turns it into a false bingo.
void FtueGameService::CallBingo(int cardIndex) {
  if (!HasCard(cardIndex) || _simulationCards[cardIndex].IsLocked) return;
  CallBingos(cardIndex, FindCallablePatterns(cardIndex));
}

// Settles a call with the placements that the caller has found: lock, ranks and payouts, supplies,
// the event, and last the check whether the round is over. The caller must pass a valid card
// index.
void FtueGameService::CallBingos(int cardIndex, const PatternMatches& patterns) {
  FtueSimulationCard& card = _simulationCards[cardIndex];
  const Game::CardPtr modelCard = _model->GetCard(cardIndex);
  // The lock falls on a false call too. It is set before any event is raised, so a daub or call
  // that a listener makes on this card is turned away, and the check for the round's end below
  // sees it.
  if (Rules().BingoCallConfig.CallLocksCard) {
    card.IsLocked = true;
    if (modelCard) modelCard->SetLocked();
  }

  // Without a complete placement the call is false, whatever the mode says of false calls.
  BingoStatus status = BingoStatus::FalseBingo;
  std::vector<GamePattern> won;
  if (!patterns.empty()) {
    // Each pattern takes a rank of its own, counted on from the bingos already made: with 3 made
    // and 2 patterns, the ranks are 4 and 5. It must be read before AddBingoRankData is called
    // below.
    const int first = _model->Bingos().Count() + 1;
    const int count = static_cast<int>(patterns.size());
    const int prizePool = _model->GetAmountForCardType(card.CardType, CurrencyType::None, true);
    for (int rank = first; rank < first + count; ++rank) {
      // A rank without an entry in the payout table pays nothing. An amount of 5 with a prize pool
      // of 10 at multiplier 2 pays 100 of the entry's currency.
      if (const auto* payout = Find(Rules().BingoRewardConfig.BingoPayoutTable, rank)) {
        _currencyRewards[payout->CurrencyType] += static_cast<std::int64_t>(payout->Amount) * prizePool * Multiplier();
      }
    }
    PlayerMadeBingo.Raise(first);
    // Keeps the first rank of this call, where the model's card collects them all. A false call
    // leaves it alone, so its event carries the rank of the card's earlier call if there was one.
    _cardRanks[cardIndex] = first;
    for (int i = 0; i < count; ++i) {
      if (modelCard) modelCard->BingoRanks.push_back(first + i);
      _model->AddBingoRankData(
          {.UserName = *_profileModel->UserName(), .BingoRank = first + i, .Avatar = _avatarProperty});
    }
    // Below 0 when the call won more ranks than were left.
    _model->CountBingosLeft = Rules().MaxBingos - _model->Bingos().Count();

    const int supplies = _model->GetAmountForCardType(card.CardType, CurrencyType::Supplies, false);
    int points = 0;
    for (const PatternMatch& pattern : patterns) {
      // Hands the mask to later searches as already occurred. In a mode whose calls do not lock
      // the card, the same placement could otherwise be called twice.
      card.OccuredPatterns.insert(pattern.Mask);
      points += pattern.Pattern->Points;
      won.push_back(ToGamePattern(pattern, card.CardType));
    }
    _currencyRewards[CurrencyType::Supplies] += static_cast<std::int64_t>(points) * supplies * Multiplier();
    status = BingoStatus::Success;
  }

  BingoCalled.Raise({.CardIndex = cardIndex,
                     .PowerUpEnergy = _gameConfig->EnergyOnPattern(),
                     .Status = status,
                     .Patterns = won,
                     .BingoRank = _cardRanks[cardIndex]});
  // The locked cards are tested first, so a call that locks the last open card and also takes the
  // last rank ends the round with AllCardsLocked.
  if (std::ranges::all_of(_simulationCards, &FtueSimulationCard::IsLocked)) {
    GameOver(FinishReason::AllCardsLocked);
  } else if (_model->Bingos().Count() >= Rules().MaxBingos) {
    GameOver(FinishReason::NoBingosLeft);
  }
}

// Leaves the card unchanged, so it can be asked after every daub; a mask is recorded when the
// bingo is called.
FtueGameService::PatternMatches FtueGameService::FindCallablePatterns(int cardIndex) const {
  const FtueSimulationCard& card = _simulationCards[cardIndex];
  return PatternChecker::FindPatterns(card.DaubLayout, IsCallable, card.OccuredPatterns);
}

// Points are shown without the multiplier that the reward itself gets: 3 points with 10 supplies
// give 30 here, also at multiplier 2.
GamePattern FtueGameService::ToGamePattern(const PatternMatch& match, Lobby::Domain::CardType cardType) const {
  return {.Name = match.Pattern->Name,
          .OccurredCellIndexes = Scenes::Game::ConvertBitMaskToIndexes(match.Mask),
          .PatternMask = match.Mask,
          .Points = match.Pattern->Points * _model->GetAmountForCardType(cardType, CurrencyType::Supplies, false)};
}

// Plays the next power-up of the script, in the script's order. The daub kinds act at once, the
// others are put into a cell and wait for its daub. The script is asked before the model, so that
// with an empty queue TryPerformPowerUp is not called.
void FtueGameService::PerformPowerUp() {
  const std::vector<FtueScriptedPowerUp>& queue = _gameConfig->PowerUps();
  if (!HasScriptedPowerUpsLeft() || !_model->TryPerformPowerUp()) return;
  PowerUpEnergyChanged.Raise({.Energy = _model->PowerUpEnergy()});

  const FtueScriptedPowerUp& next = queue[_currentPowerUpIndex];
  // A power-up that the mode lacks is still played, with no data of its own.
  const PowerUpData powerUp = _model->GetPowerUpDataFromId(static_cast<int>(next.Id)).value_or(PowerUpData());
  PowerUpUsed.Raise(powerUp);
  // Wraps a method as a cell's effect. The inner lambda holds its own copy of the data, because it
  // runs long after this method has returned.
  const auto place = [&](void (FtueGameService::*effect)(const PowerUpData&, int, int)) {
    PlacePowerUp(powerUp, [this, powerUp, effect](int cardIndex, int cellIndex) {
      (this->*effect)(powerUp, cardIndex, cellIndex);
    });
  };
  switch (next.Id) {
    case PowerUpType::SingleDaub:
    case PowerUpType::DoubleDaub:
    case PowerUpType::TripleDaub:
      // The type's own number serves as the count of cells per card, so renumbering these
      // enumerators would change how many cells are daubed.
      PerformDaubPowerup(static_cast<int>(next.Id), next.Cells);
      PowerUpTriggered.Raise({.PowerUp = powerUp});
      break;
    case PowerUpType::InstantBingo:
      place(&FtueGameService::PerformInstantBingo);
      break;
    case PowerUpType::DoubleRewards:
      place(&FtueGameService::PerformDoubleRewardsBooster);
      break;
    case PowerUpType::FreeCoins:
      place(&FtueGameService::PerformCurrencyBooster);
      break;
    case PowerUpType::FreeEnergy:
      PlacePowerUp(powerUp, [](int, int) {});
      break;
    case PowerUpType::FreeCollectibles:
      place(&FtueGameService::PerformFreeReward);
      break;
  }
  // Moves on even when no cell was free, so a lost power-up is not tried again.
  ++_currentPowerUpIndex;
}

bool FtueGameService::HasScriptedPowerUpsLeft() const {
  return _currentPowerUpIndex < std::ssize(_gameConfig->PowerUps());
}

// The effect goes to the simulation's card, where HandleDaub looks it up, and the data to the
// model's card. A cell that a coming ball will call is preferred over any other free one.
void FtueGameService::PlacePowerUp(const PowerUpData& powerUp, FtueSimulationCard::PowerUpEffect effect) {
  std::optional<FtueCardCell> cell = TryGetRandomFavoredFreeCell();
  if (!cell) cell = TryGetRandomFreeCell();
  // With no free cell anywhere the power-up is lost.
  if (!cell) return;
  _simulationCards[cell->CardIndex].PowerupCallback[cell->CellIndex] = std::move(effect);
  if (const Game::CardPtr card = _model->GetCard(cell->CardIndex))
    card->GetCell(cell->CellIndex)->PowerUpData = powerUp;
  PowerUpPlaced.Raise({.PowerUp = powerUp, .CardIndex = cell->CardIndex, .CellIndex = cell->CellIndex});
}

std::optional<FtueCardCell> FtueGameService::TryGetRandomFavoredFreeCell() const {
  const std::vector<int>& scripted = _gameConfig->BallNumbers();
  // Also keeps the offset of the span below within the list. With 20 scripted balls and index 5,
  // the 15 from position 5 on count as coming.
  if (_currentBallIndex >= std::ssize(scripted)) return std::nullopt;
  // A cell that the script will call soon, so that the player sees the power-up go off.
  const std::span<const int> comingBalls = std::span(scripted).subspan(_currentBallIndex);
  std::vector<FtueCardCell> candidates;
  for (int cardIndex = 0; cardIndex < std::ssize(_simulationCards); ++cardIndex) {
    const FtueSimulationCard& card = _simulationCards[cardIndex];
    if (card.IsLocked) continue;
    for (int cell = 0; cell < Scenes::Game::CellsPerCard; ++cell) {
      // A cell holds either a collectible or a power-up; a second power-up here would overwrite
      // the effect of the first.
      if (card.DaubLayout[cell] == DaubState::Undaubed &&
          std::ranges::find(comingBalls, card.NumberLayout[cell]) != comingBalls.end() &&
          !card.CollectibleLayout[cell] && !card.PowerupCallback[cell]) {
        candidates.push_back({cardIndex, cell});
      }
    }
  }
  if (candidates.empty()) return std::nullopt;
  return Random::Pick(candidates);
}

// The fallback without the look at the script, so the cell may hold a number that no scripted ball
// calls.
std::optional<FtueCardCell> FtueGameService::TryGetRandomFreeCell() const {
  std::vector<FtueCardCell> candidates;
  for (int cardIndex = 0; cardIndex < std::ssize(_simulationCards); ++cardIndex) {
    const FtueSimulationCard& card = _simulationCards[cardIndex];
    if (card.IsLocked) continue;
    for (int cell = 0; cell < Scenes::Game::CellsPerCard; ++cell) {
      if (card.DaubLayout[cell] == DaubState::Undaubed && !card.CollectibleLayout[cell] &&
          !card.PowerupCallback[cell]) {
        candidates.push_back({cardIndex, cell});
      }
    }
  }
  if (candidates.empty()) return std::nullopt;
  return Random::Pick(candidates);
}

// The targets are listed in full before the first daub, because a daub may set off effects that
// change layouts or lock cards while the list is being worked through. Scripted cells replace the
// random choice, and amount is then ignored. Otherwise amount counts per card: 2 on three open
// cards gives up to 6 daubs.
void FtueGameService::PerformDaubPowerup(int amount, const std::optional<std::vector<FtueCardCell>>& cells) {
  std::vector<FtueCardCell> daubs;
  if (cells) {
    daubs = *cells;
  } else {
    for (int cardIndex = 0; cardIndex < std::ssize(_simulationCards); ++cardIndex) {
      if (_simulationCards[cardIndex].IsLocked) continue;
      for (const int cell : GetRandomUndaubedCells(_simulationCards[cardIndex], amount))
        daubs.push_back({cardIndex, cell});
    }
  }
  for (const FtueCardCell& daub : daubs) {
    if (HasCell(daub.CardIndex, daub.CellIndex)) HandleDaub(daub.CardIndex, daub.CellIndex, true);
  }
}

std::vector<int> FtueGameService::GetRandomUndaubedCells(const FtueSimulationCard& card, int amount) const {
  std::vector<int> cells;
  for (int cell = 0; cell < Scenes::Game::CellsPerCard; ++cell) {
    if (card.DaubLayout[cell] != DaubState::Daubed) cells.push_back(cell);
  }
  Random::Shuffle(cells);
  // Only ever shortens. With 2 open cells and an amount of 3 both are returned; growing the list
  // would fill it up with cell 0.
  if (std::ssize(cells) > amount) cells.resize(amount);
  return cells;
}

// Completes one random placement through the power-up's cell and calls the card. If every such
// placement is complete already, nothing happens and no event is raised.
void FtueGameService::PerformInstantBingo(const PowerUpData& powerUp, int cardIndex, int cellIndex) {
  const FtueSimulationCard& card = _simulationCards[cardIndex];
  std::vector<PatternMatch> candidates;
  for (const PatternMatch& placement : PatternChecker::FindPatternsContainingCell(cellIndex, IsRandomBingo)) {
    const bool isComplete = std::ranges::all_of(Scenes::Game::ConvertBitMaskToIndexes(placement.Mask),
                                                [&](int cell) { return card.DaubLayout[cell] == DaubState::Daubed; });
    if (!isComplete) candidates.push_back(placement);
  }
  if (candidates.empty()) return;
  const PatternMatch& chosen = Random::Pick(candidates);
  for (const int cell : Scenes::Game::ConvertBitMaskToIndexes(chosen.Mask)) {
    // The state is read afresh for each cell, as an earlier daub of this loop may have set off
    // another power-up that daubed it.
    if (_simulationCards[cardIndex].DaubLayout[cell] != DaubState::Daubed) HandleDaub(cardIndex, cell, true);
  }
  // Takes every callable placement now complete on the card, not just the chosen one, and does
  // nothing if a nested effect has locked the card meanwhile.
  CallBingo(cardIndex);
  PowerUpTriggered.Raise({.PowerUp = powerUp, .CardId = cardIndex, .CellId = cellIndex});
}

// Covers rewards both before and after the trigger: from multiplier 1, 100 supplies already earned
// become 200, and later rewards that use the multiplier are counted at 2.
void FtueGameService::PerformDoubleRewardsBooster(const PowerUpData& powerUp, int cardIndex, int cellIndex) {
  _model->CurrentMultiplier = Multiplier() + 1;
  for (auto reward = _currencyRewards.begin(); reward != _currencyRewards.end(); ++reward) reward.value() *= 2;
  for (auto reward = _collectibleRewards.begin(); reward != _collectibleRewards.end(); ++reward) reward.value() *= 2;
  PowerUpTriggered.Raise({.PowerUp = powerUp, .CardId = cardIndex, .CellId = cellIndex});
}

void FtueGameService::PerformCurrencyBooster(const PowerUpData& powerUp, int cardIndex, int cellIndex) {
  // At multiplier 2 this credits 500 coins.
  _currencyRewards[CurrencyType::Coins] += static_cast<std::int64_t>(Multiplier()) * FreeCoinsAmount;
  // The screen shows the plain amount, whatever the multiplier.
  PowerUpTriggered.Raise({.PowerUp = powerUp,
                          .CardId = cardIndex,
                          .CellId = cellIndex,
                          .RewardId = static_cast<int>(CurrencyType::Coins),
                          .RewardAmount = FreeCoinsAmount});
}

void FtueGameService::PerformFreeReward(const PowerUpData& powerUp, int cardIndex, int cellIndex) {
  const std::optional<std::int64_t> id = GetIdForCollectible(FreeCollectibleAssetName);
  // Without an id for the asset nothing is credited, and the screen is told nothing.
  if (!id) return;
  _collectibleRewards[*id] += FreeCollectiblesAmount;
  PowerUpTriggered.Raise({.PowerUp = powerUp,
                          .CardId = cardIndex,
                          .CellId = cellIndex,
                          .RewardId = static_cast<int>(*id),
                          .RewardAmount = FreeCollectiblesAmount});
}

}  // namespace Plumtide::Services::FTUE
