/*
 * Judges what one player asks for in a round and keeps the score that comes of it. Daub, Call and
 * UsePowerUp serve the player's requests, while OnBall and EndCooldowns follow the course of the
 * round; they share the same cards, energy and winnings. A correct daub goes through MakeDaub,
 * which collects, scores combos and sets off power-ups, and these may lead back into MakeDaub for
 * further cells. ClaimBingos settles bingos, taking the ranks from the Round and reporting the
 * bingos back to it.
 */
#include "server/game/Seat.h"

#include "platform/core/Random.h"
#include "server/economy/Wallet.h"
#include "server/game/Round.h"

namespace Plumtide::Server {
namespace {

using namespace Nio;

// The numbers go out as they stand in the status of SBingo, so the order must not change.
enum BingoStatus : std::int8_t { BingoWon, BingoWrongRequest, FalseBingo };
enum PowerUpStatus : std::int8_t { PowerUpUsed, NotEnoughEnergy, PowerUpWrongRequest };

constexpr std::size_t MostCombosPerDaub = 3;

std::int8_t Byte(int number) { return static_cast<std::int8_t>(number); }

SNewRound::Card ToWire(const BingoCard& card) {
  SNewRound::Card wire{.bingoRank = card.Rank, .locked = card.IsLocked};
  wire.data.emplace(card.Numbers.begin(), card.Numbers.end());
  wire.cells.emplace();
  // On the wire a cell is 1 if daubed, 0 if not and -1 if falsely daubed.
  for (int cell = 0; cell < CellsPerCard; ++cell) {
    wire.cells->push_back(card.IsFalselyDaubed(cell) ? -1 : static_cast<int>(card.IsDaubed(cell)));
  }
  wire.collectibles.emplace();
  for (const auto& [cell, currency] : card.Collectibles) (*wire.collectibles)[Byte(cell)] = currency->Id;
  wire.powerUps.emplace();
  for (const auto& [cell, powerUp] : card.PowerUps) (*wire.powerUps)[Byte(cell)] = static_cast<int>(powerUp);
  return wire;
}

}  // namespace

Seat::Seat(Round& round, Entrant entrant)
    : Player(std::move(entrant)), _round(round), _mode(round.Mode), _energy(round.Rules.PowerUps.StartEnergy) {
  // The entrant has been moved into Player by now, so only Player may be read.
  for (const int type : Player.Ticket.CardTypes) {
    BingoCard& card = _cards.emplace_back(BingoCard::Deal());
    card.Type = type;
    const std::vector<int> cells = card.UndaubedCells();
    for (int i = 0; i < round.Rules.CollectiblesPerCard; ++i)
      card.Collectibles[cells.at(i)] = Random::Pick(Player.Collectibles);
  }
}

void Seat::Send(const Msg& message) const {
  if (IsPresent) Player.Send(message);
}

void Seat::Describe(SNewRound& state) const {
  state.cardCount = Byte(static_cast<int>(_cards.size()));
  state.cardTypes.emplace(Player.Ticket.CardTypes.begin(), Player.Ticket.CardTypes.end());
  state.cards.emplace();
  for (const BingoCard& card : _cards) state.cards->push_back(ToWire(card));
  state.collectibles.emplace();
  for (const auto& [currency, amount] : _won) (*state.collectibles)[_round.TheWorld.Currency(currency).Id] = amount;
  state.powerUps = Player.Ticket.PowerUps;
  state.currentPowerUp = Byte(_nextPowerUp);
  state.powerUpEnergy = Byte(_energy);
  state.cardPackConfigId = Player.Ticket.Pack;
}

int Seat::BestRank() const {
  // 0 stands for no rank, so cards ranked 0, 5 and 3 give 5 first and then 3.
  int best = 0;
  for (const BingoCard& card : _cards) {
    if (card.Rank > 0 && (best == 0 || card.Rank < best)) best = card.Rank;
  }
  return best;
}

// Multiplying only here makes a DoubleRewards count for earlier wins as well as later ones.
Amounts Seat::Winnings() const { return _won * _multiplier; }

int Seat::MultiplierOf(const BingoCard& card) const { return _round.Rules.CardTypes.at(card.Type - 1).Multiplier; }

void Seat::Charge(int energy) {
  // Energy past the limit is lost, and once the last power-up has been used none is gathered.
  if (HasPowerUps()) _energy = std::min(_energy + energy, _round.Rules.PowerUps.EnergyLimit);
}

void Seat::Daub(int cardId, int cell) {
  if (!HasCard(cardId)) return Answer(cardId, cell, DaubStatus::WrongRequest);
  BingoCard& card = _cards[cardId];
  // A cell that is already daubed gets no answer. A locked or cooling card gets a refusal, which
  // does not count as a wrong daub.
  if (card.IsDaubed(cell)) return;
  if (card.IsLocked || card.CoolsUntil) return Answer(cardId, cell, DaubStatus::InCorrect);

  if (card.IsFalselyDaubed(cell)) {
    if (!_mode.DaubCorrection) return;
    card.FalselyDaubed &= ~MaskOfCell(cell);
    Answer(cardId, cell, DaubStatus::UnDaub);
  } else if (_round.IsDrawn(card.Numbers[cell])) {
    MakeDaub(cardId, cell, false);
  } else {
    MissDaub(cardId, cell);
  }
}

void Seat::Answer(int cardId, int cell, DaubStatus status, bool isForced) const {
  SDaub answer;
  answer.cardId = Byte(cardId);
  answer.index = Byte(cell);
  answer.status = static_cast<std::int8_t>(status);
  answer.energy = Byte(_energy);
  answer.powerUp = isForced;
  Send(answer);
}

void Seat::MissDaub(int cardId, int cell) {
  ++_counters[Protocol::STAT_PLUMTIDE_WRONG_DAUBED_NUMBERS];
  if (!_mode.FalseDaubs) return Answer(cardId, cell, DaubStatus::InCorrect);
  // A false daub spoils what lies on the cell.
  BingoCard& card = _cards[cardId];
  card.FalselyDaubed |= MaskOfCell(cell);
  card.Collectibles.erase(cell);
  card.PowerUps.erase(cell);
  Answer(cardId, cell, DaubStatus::FalseDaub);
}

void Seat::MakeDaub(int cardId, int cell, bool isForced) {
  BingoCard& card = _cards[cardId];
  // Power-ups may pass in cells that are already daubed or lie on a locked card. Dropping them
  // here also ends the recursion through Trigger, since a cell is daubed only once.
  if (card.IsLocked || card.IsDaubed(cell)) return;
  card.Daubed |= MaskOfCell(cell);
  card.FalselyDaubed &= ~MaskOfCell(cell);
  ++_counters[Protocol::STAT_PLUMTIDE_DAUBED_NUMBERS];
  // Comes before Answer, which sends the new energy. Daubs made by a power-up earn none.
  if (!isForced) Charge(1);
  Collect(card, cell);
  Answer(cardId, cell, DaubStatus::Success, isForced);
  ScoreCombos(cardId, !isForced);

  // The power-up leaves the card before it is triggered, so the daubs it makes cannot set it off
  // again.
  if (const auto placed = card.PowerUps.extract(cell)) Trigger(placed.mapped(), cardId, cell);
  if (_mode.PlaysItself) ClaimBingos(cardId);
}

void Seat::Collect(BingoCard& card, int cell) {
  if (const auto collectible = card.Collectibles.extract(cell)) Win(collectible.mapped()->Name, MultiplierOf(card));
}

void Seat::ScoreCombos(int cardId, bool chargesEnergy) {
  std::vector<Placement> combos = _cards[cardId].Score(_mode.Combos);
  if (combos.empty()) return;
  combos.resize(std::min(combos.size(), MostCombosPerDaub));
  // Three combos add 3 energy, on top of the 1 for the daub itself. This has to come before
  // ScorePatterns, which writes the energy into the message.
  if (chargesEnergy) Charge(static_cast<int>(combos.size()));
  SCombo message;
  ScorePatterns(cardId, combos, message);
  Send(message);
}

void Seat::ScorePatterns(int cardId, const std::vector<Placement>& placements, SPatternMsg& message) {
  message.cardId = Byte(cardId);
  message.energy = Byte(_energy);
  message.patterns.emplace();
  for (const Placement& placement : placements) {
    // A pattern worth 2 points on a card with multiplier 3 gives 6 Supplies, and the message names
    // the same 6.
    const int points = placement.Points * MultiplierOf(_cards[cardId]);
    Win("Supplies", points);
    message.patterns->push_back({.name = placement.Name, .cellMask = placement.Mask, .points = points});
  }
}

void Seat::OnBall(int ball) {
  for (int cardId = 0; cardId < std::ssize(_cards); ++cardId) {
    BingoCard& card = _cards[cardId];
    const std::optional<int> cell = card.CellOf(ball);
    if (!cell || card.IsLocked) continue;
    // A false daub becomes a true one when its ball comes. It can complete combos but earns no
    // energy, and what lay on the cell was already lost in MissDaub.
    if (card.IsFalselyDaubed(*cell)) {
      // The client does the same by itself, so no daub is sent.
      card.FalselyDaubed &= ~MaskOfCell(*cell);
      card.Daubed |= MaskOfCell(*cell);
      ScoreCombos(cardId, false);
    } else if (_mode.PlaysItself) {
      MakeDaub(cardId, *cell, false);
    }
  }
}

void Seat::EndCooldowns() {
  for (BingoCard& card : _cards) {
    if (!card.CoolsUntil || *card.CoolsUntil > _round.Clock()) continue;
    // The false daubs go with the cooldown, so their cells can be daubed afresh.
    card.CoolsUntil.reset();
    card.FalselyDaubed = 0;
  }
}

void Seat::Call(int cardId) {
  if (HasCard(cardId) && !_cards[cardId].IsLocked && !_cards[cardId].CoolsUntil) {
    // Once the round has no bingos left, a call is neither answered nor punished.
    if (!ClaimBingos(cardId) && _round.HasBingosLeft()) RefuseCall(cardId);
    return;
  }
  SBingo answer;
  answer.cardId = Byte(cardId);
  answer.status = BingoWrongRequest;
  Send(answer);
}

bool Seat::ClaimBingos(int cardId) {
  BingoCard& card = _cards[cardId];
  if (card.IsLocked || !_round.HasBingosLeft()) return false;
  const std::vector<Placement> bingos = card.Score(_mode.Callable);
  if (bingos.empty()) return false;

  // Each bingo takes a rank of its own: two at once when 3 is next are paid for ranks 3 and 4,
  // while the card keeps 3. A card that already has a rank from an earlier bingo holds on to that
  // one.
  const int firstRank = _round.NextRank();
  for (int rank = firstRank; rank < firstRank + std::ssize(bingos); ++rank) {
    for (const auto& [currency, amount] : _mode.PayoutOf(rank)) Win(currency, amount * MultiplierOf(card));
  }
  if (card.Rank == 0) card.Rank = firstRank;
  _counters[Protocol::STAT_PLUMTIDE_CLAIMED_BINGOS] += std::ssize(bingos);
  card.IsLocked = _mode.CallLocksCard;
  // A card that a bingo locks gives up all that it still carries.
  while (card.IsLocked && !card.Collectibles.empty()) Collect(card, card.Collectibles.begin()->first);

  SBingo answer;
  ScorePatterns(cardId, bingos, answer);
  answer.status = BingoWon;
  answer.bingoRank = firstRank;
  Send(answer);
  _round.Award({.Name = Player.Name}, bingos);
  return true;
}

void Seat::RefuseCall(int cardId) {
  ++_counters[Protocol::STAT_PLUMTIDE_WRONG_CLAIMED_BINGOS];
  BingoCard& card = _cards[cardId];
  // Unlike in ClaimBingos, a card locked here keeps its collectibles unwon, since nothing collects
  // from a locked card afterwards.
  card.IsLocked = _mode.CallLocksCard;
  if (!card.IsLocked && _mode.FalseCallCooldown > 0)
    card.CoolsUntil = _round.Clock() + Seconds(_mode.FalseCallCooldown);

  SBingo answer;
  // With no placements this wins nothing and just fills in the card, the energy and an empty list.
  ScorePatterns(cardId, {}, answer);
  answer.status = FalseBingo;
  Send(answer);
}

void Seat::UsePowerUp() {
  SPowerUp answer;
  if (!HasPowerUps() || _energy < _round.Rules.PowerUps.EnergyLimit) {
    answer.status = HasPowerUps() ? NotEnoughEnergy : PowerUpWrongRequest;
    return Send(answer);
  }
  _energy = 0;
  answer.powerUpId = Player.Ticket.PowerUps[_nextPowerUp++];
  const auto powerUp = static_cast<PowerUp>(answer.powerUpId);
  // Kinds 1 to 3 daub at once and need no cell. The later ones are laid on a cell and wait until
  // it is daubed.
  const auto place = powerUp > PowerUp::TripleDaub ? FindFreeCell() : std::nullopt;
  if (!place) {
    // One that has no cell to lie on daubs instead, since the client takes a refusal as a reason to try again.
    if (powerUp > PowerUp::TripleDaub) answer.powerUpId = static_cast<int>(PowerUp::SingleDaub);
    Send(answer);
    // The number of a daubing kind is also how many cells it daubs on a card: TripleDaub is 3, and
    // the SingleDaub that replaces a power-up without a place is 1.
    return DaubAtRandom(answer.powerUpId);
  }
  _cards[place->first].PowerUps[place->second] = powerUp;
  answer.cardId = Byte(place->first);
  answer.index = Byte(place->second);
  Send(answer);
}

void Seat::DaubAtRandom(int cellsPerCard) {
  for (int cardId = 0; cardId < std::ssize(_cards); ++cardId) {
    // Nothing is shuffled here, so the choice is only as random as the order of UndaubedCells. The
    // list is taken before the daubs, and MakeDaub skips a cell that an earlier one has covered
    // meanwhile.
    std::vector<int> cells = _cards[cardId].UndaubedCells();
    cells.resize(std::min<std::size_t>(cells.size(), cellsPerCard));
    for (const int cell : cells) MakeDaub(cardId, cell, true);
  }
}

std::optional<std::pair<int, int>> Seat::FindFreeCell() const {
  std::vector<std::pair<int, int>> free;
  std::vector<std::pair<int, int>> dueSoon;
  for (int cardId = 0; cardId < std::ssize(_cards); ++cardId) {
    const BingoCard& card = _cards[cardId];
    for (const int cell : card.UndaubedCells()) {
      if (card.IsLocked || card.IsFalselyDaubed(cell) || card.Collectibles.contains(cell) ||
          card.PowerUps.contains(cell))
        continue;
      free.emplace_back(cardId, cell);
      if (_round.IsDueSoon(card.Numbers[cell])) dueSoon.emplace_back(cardId, cell);
    }
  }
  if (free.empty()) return std::nullopt;
  // Cells whose number is due soon go first; the others serve only if there are none.
  return Random::Pick(dueSoon.empty() ? free : dueSoon);
}

void Seat::Trigger(PowerUp powerUp, int cardId, int cell) {
  const PowerUpInfo& gifts = _round.Rules.PowerUps;
  SPowerUpReward reward;
  reward.powerUpId = static_cast<int>(powerUp);
  reward.cardId = Byte(cardId);
  reward.cell = Byte(cell);
  if (powerUp == PowerUp::DoubleRewards) {
    // Adds one instead of doubling, so a second DoubleRewards makes it 3, not 4.
    ++_multiplier;
  } else if (powerUp == PowerUp::FreeCoins) {
    reward.currencyType = _round.TheWorld.Currency("Coins").Id;
    reward.currencyAmount = gifts.FreeCoins;
    Win("Coins", gifts.FreeCoins);
  } else if (powerUp == PowerUp::FreeEnergy) {
    reward.energy = Byte(gifts.FreeEnergy);
    // This is the currency, not the _energy that charges power-ups. Gifts skip the card's
    // multiplier but still get the player's in Winnings.
    Win("Energy", gifts.FreeEnergy);
  } else if (powerUp == PowerUp::FreeCollectibles) {
    const CurrencyInfo& collectible = *Random::Pick(Player.Collectibles);
    reward.rewardId = collectible.Id;
    reward.rewardAmount = gifts.FreeCollectibles;
    Win(collectible.Name, gifts.FreeCollectibles);
  }
  Send(reward);
  // Comes last, so that the reward is sent ahead of the daubs and the bingo that follow from it.
  if (powerUp == PowerUp::InstantBingo) CompleteBingoAt(cardId, cell);
}

void Seat::CompleteBingoAt(int cardId, int cell) {
  std::vector<int> candidates;
  for (const Placement& placement : _mode.Callable) {
    // Open means that some cell is still undaubed: mask 0111 with 0011 daubed leaves 0100.
    const bool isOpen = (placement.Mask & ~_cards[cardId].Daubed) != 0;
    if (isOpen && placement.Mask != FullCard && (placement.Mask & MaskOfCell(cell)) != 0)
      candidates.push_back(placement.Mask);
  }
  if (candidates.empty()) return;
  // In a mode that plays itself one of these daubs may already claim the bingo, and the claim
  // below then finds nothing new.
  for (const int other : Scenes::Game::ConvertBitMaskToIndexes(Random::Pick(candidates))) MakeDaub(cardId, other, true);
  ClaimBingos(cardId);
}

}  // namespace Plumtide::Server
