/*
 * Describes the rulebook's game modes to the client and rotates the prizes shown for the card
 * packs. The helpers turn rulebook entries into wire messages, which are pushed together with the
 * player's own prizes. The prize items are collected once at the start; after that a timer
 * compares period numbers and pushes new prizes to the players online when the number has changed.
 * Which prize falls to which pack is computed from the period and the player's purchases, so the
 * choice itself is stored nowhere.
 */
#include "server/game/GameModes.h"

#include "protocol/game/GameModeMessages.h"
#include "protocol/game/LobbyMessages.h"
#include "server/economy/Products.h"

namespace Plumtide::Server {
namespace {

using namespace Nio;

// The single pool that all modes point to and that each renewal names.
constexpr std::int64_t PrizePoolId = 1;
constexpr int BallsShown = 6;

// Fits -128 to 127 only, so the ids, levels, card counts and energy limits in the rulebook must
// stay within that: 128 would arrive as -128.
std::int8_t Byte(std::int64_t number) { return static_cast<std::int8_t>(number); }

// A currency other than energy or diamonds is sent as coins, so a price must not be set in a
// component.
Price PriceOf(const std::pair<std::string, std::int64_t>& line) {
  const auto& [currency, amount] = line;
  if (currency == "Energy") return {CurrencyType::energy, amount};
  return {currency == "Diamonds" ? CurrencyType::gems : CurrencyType::coins, amount};
}

CardPackConfig PackOf(const Rulebook& rules, int id, const std::string& language) {
  // The id must name a pack of the rulebook. ToWire counts them from 1 up to the number of packs.
  const PackInfo& pack = *rules.FindPack(id);
  CardPackConfig config{.id = Byte(id),
                        .name = pack.NameIn(language),
                        .playerLevelRequirement = Byte(pack.Level),
                        .maxCardCount = Byte(pack.MaxCards),
                        .enabled = true,
                        .prizePoolEnabled = true};
  config.prices.emplace();
  for (const auto& line : pack.Prices) config.prices->push_back(PriceOf(line));
  config.cardConfigs.emplace();
  // A pack's weights are matched to the card types by position, so both must keep the same order
  // and each type needs a weight. Ids on the wire are one higher: the first type has id 1 and
  // takes weight 0.
  for (int place = 0; const auto& [name, factor] : rules.CardTypes) {
    config.cardConfigs->push_back({name, Byte(place + 1), pack.Weights[place], factor, factor, factor, factor});
    ++place;
  }
  return config;
}

BingoPatternConfig PatternsOf(const Rulebook& rules, const ModeInfo& mode) {
  std::vector<BingoPatternConfig::Pattern> patterns;
  for (const PatternInfo& pattern : rules.Patterns) {
    std::vector<List<std::int32_t>> rows;
    for (const auto& row : pattern.Rows()) rows.emplace_back(std::in_place, row.begin(), row.end());
    // A pattern is either called or found by the client itself, never both. In a mode that plays
    // itself the called ones are called automatically.
    const bool isCalled = mode.IsCalled(pattern);
    patterns.push_back({.name = pattern.Name,
                        .pattern = rows,
                        .points = pattern.Points,
                        .autoFind = !isCalled,
                        .callable = isCalled,
                        .autoCall = isCalled && mode.PlaysItself});
  }
  return {.highlightCount = 3, .patterns = patterns};
}

CardRewardConfig RewardsOf(const World& world, const ModeInfo& mode) {
  CardRewardConfig rewards;
  rewards.bingoPayoutTable.emplace();
  // Ranks count from 1 up to the mode's number of bingos, and a rank that pays nothing gets no
  // entry.
  for (int rank = 1; rank <= mode.Bingos; ++rank) {
    for (const auto& [currency, amount] : mode.PayoutOf(rank)) {
      (*rewards.bingoPayoutTable)[rank] = {.bingoPayoutCurrencyTypeId = world.Currency(currency).Id,
                                           .amount = static_cast<int>(amount)};
    }
  }
  return rewards;
}

// The range of players counts people as well as bots. A mode with 3 to 9 bots starts at 4, for one
// person at the table, and ends at 9 plus the most people a table takes.
SGameModes::GameMode ToWire(const World& world, const Rulebook& rules, const ModeInfo& mode,
                            const std::string& language) {
  const PowerUpInfo& powerUps = rules.PowerUps;
  SGameModes::GameMode wire{.id = mode.Id,
                            .name = mode.Name,
                            .nameLocId = mode.NameKey,
                            .playerLevelRequirement = mode.Level,
                            .prizePoolId = PrizePoolId,
                            .maxBingos = mode.Bingos,
                            .players = Range{mode.MinBots + 1, mode.MaxBots + MostPlayersAtATable},
                            .numberOrder = true};
  wire.cardPackConfigs.emplace();
  for (int id = 1; id <= std::ssize(rules.Packs); ++id) wire.cardPackConfigs->push_back(PackOf(rules, id, language));
  wire.ballDispenseConfig = {.spawnDelay = mode.SecondsPerBall,
                             .ballSpeed = 1,
                             .ballLimit = BallsShown,
                             .ballSize = 1,
                             .animationType = "OutQuad"};
  wire.daubConfig = {
      .falseDaubing = mode.FalseDaubs, .daubCorrection = mode.DaubCorrection, .autoDaub = mode.PlaysItself};
  wire.bingoPattern = PatternsOf(rules, mode);
  wire.bingoCallConfig = {.enableCallButton = !mode.PlaysItself,
                          .falseBingoCall = mode.FalseCalls,
                          .punishFalseCalls = mode.FalseCalls,
                          .callLocksCard = mode.CallLocksCard,
                          .falseBingoCooldown = mode.FalseCallCooldown};
  wire.cardRewards = RewardsOf(world, mode);
  wire.powerUpConfig = {
      .enabled = true,
      .energyLimit = Byte(powerUps.EnergyLimit),
      .energySources = {.startEnergy = Byte(powerUps.StartEnergy), .daubEnergy = 1, .patternEnergy = 1}};
  // Each roll is priced in one currency on the wire, so the first line of its price is the one
  // sent, and neither price may be empty.
  wire.powerUpRerollConfig = {
      .enabled = mode.Rolling,
      .rerollPrice = {PriceOf(powerUps.FirstRollPrice.front()), PriceOf(powerUps.RerollPrice.front())}};
  wire.winConfig = {.callablePatterns = mode.WinningPatterns, .fullCardPatterns = mode.WinningFullCards};
  return wire;
}

PrizePoolConfig PoolOf(const std::vector<int>& items, int seconds) {
  PrizePoolConfig pool{.id = PrizePoolId, .name = "Trophies", .resetTime = seconds};
  pool.prizes.emplace();
  for (const int item : items) {
    pool.prizes->push_back({.gameItem = item, .gameShopProductId = Products::CatalogBundle(item), .weight = 1});
  }
  return pool;
}

}  // namespace

void GameModes::Initialize() {
  for (const CatalogCategory& category : _world->Catalog) {
    if (category.Type != CatalogCategory::PrizePool) continue;
    for (const CollectionInfo& collection : category.Collections) {
      for (const Offer& prize : collection.Items) _prizeItems.push_back(_world->Item(prize.Item).Id);
    }
  }
  // Noted before the timer starts, so that the first check does not mistake the start for a
  // renewal.
  _period = Period();
  Every(1s, {this, &GameModes::PushRenewedPrizes}, TimeKind::Unscaled);
}

void GameModes::PushState(Account& player) {
  // The packs are named in the language that the game asked its parameters in.
  const Session* session = _sockets->SessionOf(player.Id);
  // Without a session the language stays empty, and the pack names are looked up with that.
  const std::string language = session != nullptr ? session->Language : "";
  SGameModes all;
  all.modes.emplace();
  for (const ModeInfo& mode : _rules->Modes) {
    SGameModes::GameMode& wire = all.modes->emplace_back(ToWire(*_world, *_rules, mode, language));
    wire.prizes = PrizesFor(player);
    wire.prizePoolUpdateTime = NextChangeInMilliseconds();
  }
  all.prizePoolConfigs = {PoolOf(_prizeItems, _rules->PrizeSeconds)};
  _sockets->Push(player.Id, all);
}

std::vector<int> GameModes::TownModeIds() const {
  std::vector<int> ids;
  for (const ModeInfo& mode : _rules->Modes) {
    if (mode.InTown) ids.push_back(mode.Id);
  }
  return ids;
}

// One prize for each pack, drawn from those the player has not bought. With 5 left in period 7,
// three packs get the prizes at 2, 3 and 4, and in the next period those at 3, 4 and 0. With fewer
// prizes than packs some repeat, and with none left every pack gets 0. The shop records catalog
// purchases in BoughtOnce, so buying a prize shortens the list and can shift the others.
std::vector<std::int64_t> GameModes::PrizesFor(const Account& player) const {
  std::vector<std::int64_t> left;
  for (const int item : _prizeItems) {
    if (!player.BoughtOnce.contains(Products::CatalogBundle(item))) left.push_back(Products::CatalogBundle(item));
  }
  std::vector<std::int64_t> prizes(_rules->Packs.size());
  for (std::size_t pack = 0; pack < prizes.size() && !left.empty(); ++pack)
    prizes[pack] = left[(Period() + pack) % left.size()];
  return prizes;
}

void GameModes::PushRenewedPrizes() {
  // The new period is stored in the same step that compares it with the old one, so later checks
  // stay quiet until the next change.
  if (std::exchange(_period, Period()) == Period()) return;
  for (const int userId : _sockets->OnlinePlayers()) {
    SPrizePool renewed;
    renewed.prizePoolId = PrizePoolId;
    renewed.updateTime = NextChangeInMilliseconds();
    renewed.rewards.emplace();
    // Worked out for each player, as their purchases differ. The keys are pack ids, which count
    // from 1, so the first prize goes under 1.
    for (int pack = 0; const std::int64_t prize : PrizesFor(*_store->Find(userId))) (*renewed.rewards)[++pack] = prize;
    _sockets->Push(userId, renewed);
  }
}

}  // namespace Plumtide::Server
