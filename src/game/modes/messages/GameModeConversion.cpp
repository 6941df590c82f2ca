/*
 * Turns one game mode of the server's message into the client's GameModeData, section by section.
 * GetGameModeFromDto is the way in and hands each section to its own helper; only the payout
 * helpers need the inventory, to find a currency by name or id. No state is kept between calls.
 * Optional texts become empty strings, while a failed check throws, and as nothing here catches
 * that, one bad card pack or pattern rejects the whole mode.
 */
#include "game/modes/messages/GameModeConversion.h"

#include "framework/core/logging/PTDLogType.h"
#include "protocol/Conversions.h"
#include "ui/bag/IInventoryService.h"

using Plumtide::PlatformClient::Handlers::Sync::Lobby::Domain::GameModeData;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyData;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;
using Plumtide::Services::Game::Domain::Config::BallDispenseConfig;
using Plumtide::Services::Game::Domain::Config::BingoCallConfig;
using Plumtide::Services::Game::Domain::Config::BingoPatternConfig;
using Plumtide::Services::Game::Domain::Config::BingoRewardConfig;
using Plumtide::Services::Game::Domain::Config::BingoWinConfig;
using Plumtide::Services::Game::Domain::Config::DaubConfig;
using Plumtide::Services::Game::Domain::Config::PowerUpConfig;
using Plumtide::Services::Game::Domain::Config::PowerUpRollConfig;
using Plumtide::Services::Lobby::Domain::CardConfig;
using Plumtide::Services::Lobby::Domain::CardPackData;
using Plumtide::Services::Lobby::Domain::CardType;

namespace Plumtide::PlatformClient::Handlers::Sync::Lobby {
namespace {

using Nio::ConvertAll;
using Nio::Required;
using Scenes::Game::Domain::Pattern;

// The unknown currency is accepted and becomes None, but a value that the switch does not list
// throws. A currency that is added to the protocol needs a case here before a mode can use it in a
// price.
CurrencyType GetCurrency(Nio::CurrencyType currency) {
  switch (currency) {
    case Nio::CurrencyType::unknown:
      return CurrencyType::None;
    case Nio::CurrencyType::coins:
      return CurrencyType::Coins;
    case Nio::CurrencyType::gems:
      return CurrencyType::Diamonds;
    case Nio::CurrencyType::energy:
      return CurrencyType::Energy;
    default:
      throw std::invalid_argument(fmt::format("The game has no currency {}", currency));
  }
}

CurrencyData GetCurrencyDataForPrice(const Nio::Price& price) {
  return {.CurrencyId = GetCurrency(price.currency), .Amount = static_cast<int>(price.amount)};
}

// The card's id doubles as its type: id 2 gives the CardType whose value is 2. Renumbering that
// enum would change which cards the server's ids stand for.
CardConfig GetCardConfig(const Nio::CardConfig& card) {
  return {.Id = card.id,
          .Name = card.name.value_or(""),
          .Weight = card.weight,
          .MultiplierCoins = card.multiplierCoins,
          .MultiplierSupplies = card.multiplierSupplies,
          .MultiplierConsumables = card.multiplierConsumables,
          .MultiplierPrizePool = card.multiplierPrizePool,
          .Type = static_cast<CardType>(card.id)};
}

CardPackData GetCardPackData(const Nio::CardPackConfig& pack) {
  CardPackData data{.Id = pack.id,
                    .Name = pack.name.value_or(""),
                    .UnlockLevel = pack.playerLevelRequirement,
                    .MaxCardCount = pack.maxCardCount,
                    .Prices = ConvertAll(Required(pack.prices, "prices"), GetCurrencyDataForPrice),
                    .IsVisible = pack.enabled};
  // CardConfigs is keyed by type, and emplace leaves an existing entry alone. Without the check, a
  // second card with the same id, and so the same type, would be dropped silently.
  for (const CardConfig& card : ConvertAll(Required(pack.cardConfigs, "cardConfigs"), GetCardConfig)) {
    if (!data.CardConfigs.emplace(card.Type, card).second) {
      throw std::invalid_argument(fmt::format("Card pack {} lists {} twice", data.Id, card.Type));
    }
  }
  return data;
}

/// As wide as the first row.
std::vector<std::vector<std::uint8_t>> GetLayout(const std::vector<Nio::List<std::int32_t>>& rows) {
  // This has to come before front(), which is undefined on an empty vector.
  if (rows.empty()) throw std::invalid_argument("A pattern has no rows");
  // A missing first row counts as width 0 here, but the conversion below still puts that same row
  // through Required.
  const std::size_t width = Nio::OrEmpty(rows.front()).size();
  return ConvertAll(rows, [width](const Nio::List<std::int32_t>& row) {
    auto cells = Nio::CastAll<std::uint8_t>(Required(row, "a row of a pattern"));
    // The check must precede resize, which would fill a short row up with zeros. Longer rows are
    // cut: if the first row has 5 cells, a row of 7 loses its last two and a row of 4 throws.
    if (cells.size() < width) throw std::invalid_argument("A row of a pattern is too short");
    cells.resize(width);
    return cells;
  });
}

std::shared_ptr<const Pattern> GetPattern(const Nio::BingoPatternConfig::Pattern& source) {
  auto pattern = std::make_shared<Pattern>();
  pattern->Layout = GetLayout(Required(source.pattern, "pattern"));
  pattern->Name = source.name.value_or("");
  pattern->Points = source.points;
  pattern->IsCallable = source.callable;
  // Follows the same flag as IsCallable, so a pattern that cannot be called is not marked for a
  // random bingo either.
  pattern->PossibleRandomBingo = source.callable;
  pattern->ShouldAutoCall = source.autoCall;
  pattern->ShouldAutoFind = source.autoFind;
  return pattern;
}

BingoPatternConfig GetBingoPatternConfig(const Nio::BingoPatternConfig& config) {
  return {.HighlightCount = config.highlightCount,
          .Patterns = ConvertAll(Required(config.patterns, "patterns"), GetPattern)};
}

BallDispenseConfig GetBallDispenseConfig(const Nio::BallDispenseConfig& config) {
  return {.BallSpeed = config.ballSpeed,
          .BallLimit = config.ballLimit,
          .BallSize = config.ballSize,
          .AnimationType = config.animationType.value_or(""),
          .SpawnDelay = config.spawnDelay};
}

DaubConfig GetDaubConfig(const Nio::DaubConfig& config) {
  return {.FalseDaubing = config.falseDaubing, .DaubCorrection = config.daubCorrection};
}

BingoCallConfig GetBingoCallConfig(const Nio::BingoCallConfig& config) {
  return {.EnableCallButton = config.enableCallButton,
          .FalseBingoCall = config.falseBingoCall,
          .PunishFalseCalls = config.punishFalseCalls,
          .CallLocksCard = config.callLocksCard,
          .FalseBingoCooldown = static_cast<float>(config.falseBingoCooldown)};
}

// The collectible's name takes precedence over the currency id. A name that the inventory does not
// know is logged and the id decides instead; what the id gives is returned as it is, None
// included.
CurrencyType GetPayoutCurrency(const Nio::CardRewardConfig::PayoutValue& payout, IInventoryService& inventory) {
  const std::string& name = Nio::OrEmpty(payout.bingoPayoutCollectibleName);
  if (!name.empty()) {
    const CurrencyType named = inventory.GetCurrencyType(name);
    if (named != CurrencyType::None) return named;
    CVLog::LogError(PTDLogType::Game, "Gamemode couldn't find reward currency with name {0}", name);
  }
  return inventory.GetCurrencyType(payout.bingoPayoutCurrencyTypeId);
}

/// The older table pays all ranks in one currency, and has "0" for no name.
CurrencyType GetLegacyPayoutCurrency(const Nio::CardRewardConfig& config, IInventoryService& inventory) {
  // Unlike in the newer table, a name that the inventory does not know is not tried again by id.
  // It ends as Coins, as does an id without a currency.
  const std::string& name = Nio::OrEmpty(config.bingoPayoutCollectibleName);
  const CurrencyType currency = name.empty() || name == "0"
                                    ? inventory.GetCurrencyType(config.bingoPayoutCurrencyTypeId)
                                    : inventory.GetCurrencyType(name);
  return currency == CurrencyType::None ? CurrencyType::Coins : currency;
}

BingoRewardConfig GetRewardConfig(const Nio::CardRewardConfig& config, IInventoryService& inventory) {
  BingoRewardConfig rewards;
  // A table that is present wins even if it is empty, and then no rank pays anything. Only when it
  // is absent are the older values required.
  if (config.bingoPayoutTable) {
    for (const auto& [rank, payout] : *config.bingoPayoutTable) {
      rewards.BingoPayoutTable[rank] = {GetPayoutCurrency(payout, inventory), payout.amount};
    }
  } else {
    const CurrencyType currency = GetLegacyPayoutCurrency(config, inventory);
    for (const auto& [rank, amount] : Required(config.bingoPayoutTableValues, "a payout table")) {
      rewards.BingoPayoutTable[rank] = {currency, amount};
    }
  }
  return rewards;
}

// AvailablePowerUps is not named here, so it keeps its default, the full list from AllPowerUps.
// Limit and cost come from the same number: an energyLimit of 100 gives a meter of 100 and a cost
// of 100.
PowerUpConfig GetPowerUpConfig(const Nio::PowerUpConfig& config) {
  // A power-up takes a full meter.
  return {.PowerUpEnergyLimit = config.energyLimit,
          .PowerUpEnergyCost = config.energyLimit,
          .PowerUpStartEnergy = config.energySources.startEnergy};
}

// The primary price is for the first roll, the alternative one for a re-roll. Both are converted
// even when rolling is disabled, so a currency that GetCurrency rejects throws in that case too.
PowerUpRollConfig GetPowerUpRollConfig(const Nio::PowerUpRerollConfig& config) {
  return {.Enabled = config.enabled,
          .FirstRollPrice = GetCurrencyDataForPrice(config.rerollPrice.primaryPrice),
          .ReRollPrice = GetCurrencyDataForPrice(config.rerollPrice.alternativePrice)};
}

BingoWinConfig GetWinConfig(const Nio::WinConfig& config) {
  return {.AmountOfCallablePatterns = config.callablePatterns, .AmountOfFullCardPatterns = config.fullCardPatterns};
}

}  // namespace

GameModeData GetGameModeFromDto(const Nio::SGameModes::GameMode& mode, IInventoryService& inventory) {
  const Nio::Range& players = Required(mode.players, "players");
  // C++20 wants designated initializers in the order of declaration, so a new field goes in at its
  // place in GameModeData. The description's key is made from the name's: mode_x gives
  // mode_x_desc, and a missing name key gives just _desc. ClientConfig and IsLobbyMode keep their
  // defaults, null and false.
  return {.Id = mode.id,
          .Name = mode.name.value_or(""),
          .NameLocalizationId = mode.nameLocId.value_or(""),
          .DescriptionLocaId = mode.nameLocId.value_or("") + "_desc",
          .LevelRequirement = mode.playerLevelRequirement,
          .Prizes = mode.prizes,
          .PrizePoolUpdateTime = mode.prizePoolUpdateTime,
          .MaxBingos = mode.maxBingos,
          .PlayerCountRange = {.Min = players.min, .Max = players.max},
          .AreNumbersSorted = mode.numberOrder,
          .CardPackData = ConvertAll(Required(mode.cardPackConfigs, "cardPackConfigs"), GetCardPackData),
          .BallDispenseConfig = GetBallDispenseConfig(mode.ballDispenseConfig),
          .DaubConfig = GetDaubConfig(mode.daubConfig),
          .BingoPatternConfig = GetBingoPatternConfig(mode.bingoPattern),
          .BingoCallConfig = GetBingoCallConfig(mode.bingoCallConfig),
          .BingoRewardConfig = GetRewardConfig(mode.cardRewards, inventory),
          .PowerUpConfig = GetPowerUpConfig(mode.powerUpConfig),
          .PowerUpRollConfig = GetPowerUpRollConfig(mode.powerUpRerollConfig),
          .WinConfig = GetWinConfig(mode.winConfig),
          .IsAutoPlayEnabled = mode.daubConfig.autoDaub};
}

}  // namespace Plumtide::PlatformClient::Handlers::Sync::Lobby
