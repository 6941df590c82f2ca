/*
 * Builds the tutorial's two scripted rounds in code. GameMode lays a round's ApplyGameModeChanges
 * over a common mode on first use and keeps the result, while each constructor fills in the cards,
 * balls and power-ups of its round. A value of the common mode, such as its limit of 15 bingos,
 * therefore holds only where the round does not replace it. AttachClientConfig stands apart: it
 * looks up the client-side look of a given mode by name.
 */
#include "tutorial/rounds/FtueGameConfig.h"

#include "game/modes/GameModeClientConfig.h"
#include "platform/json/ConfigAsset.h"

using Plumtide::PlatformClient::Handlers::Sync::Lobby::Domain::GameModeData;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Services::FTUE {
namespace {

using GameModes::Domain::GameModeEntity;
using Lobby::Domain::CardType;
using Lobby::Domain::PowerUps::PowerUpType;
using Scenes::Game::Domain::Pattern;

/// Rows from top to bottom, '1' for a cell of the shape.
std::shared_ptr<const Pattern> MakePattern(std::string name, std::vector<std::string_view> rows, bool isCallable,
                                           bool possibleRandomBingo) {
  auto pattern = std::make_shared<Pattern>();
  pattern->Name = std::move(name);
  // The strings set the size of the shape: {"11", "11"} gives a layout of two by two, and
  // {"11111"} a single row of five, not a full card with empty cells.
  for (const std::string_view row : rows) {
    std::vector<std::uint8_t>& cells = pattern->Layout.emplace_back();
    for (const char cell : row) cells.push_back(cell == '1' ? 1 : 0);
  }
  pattern->Points = 1;
  pattern->IsCallable = isCallable;
  // The inverse of IsCallable, so a pattern is either called or found automatically, never both.
  pattern->ShouldAutoFind = !isCallable;
  pattern->PossibleRandomBingo = possibleRandomBingo;
  return pattern;
}

std::vector<std::shared_ptr<const Pattern>> Patterns() {
  const auto bingo = [](std::string name, std::vector<std::string_view> rows, bool possibleRandomBingo = true) {
    return MakePattern(std::move(name), std::move(rows), true, possibleRandomBingo);
  };
  const auto combo = [](std::string name, std::vector<std::string_view> rows) {
    return MakePattern(std::move(name), std::move(rows), false, false);
  };
  // Names are not unique: "Tiny Bingo" stands for four shapes and "Diagonal Bingo" for two, so a
  // name alone does not identify an entry.
  return {
      bingo("Horizontal Bingo", {"11111"}),
      bingo("Vertical Bingo", {"1", "1", "1", "1", "1"}),
      bingo("Diagonal Bingo", {"10000", "01000", "00100", "00010", "00001"}),
      bingo("Diagonal Bingo", {"00001", "00010", "00100", "01000", "10000"}),
      bingo("Full Card Bingo", {"11111", "11111", "11111", "11111", "11111"}, false),
      combo("Tiny Bingo", {"100", "010", "001"}),
      combo("Tiny Bingo", {"111"}),
      combo("Tiny Bingo", {"001", "010", "100"}),
      combo("Tiny Bingo", {"1", "1", "1"}),
      combo("Jumping Bingo", {"10101"}),
      combo("Jumping Bingo", {"1", "0", "1", "0", "1"}),
      combo("Jumping Bingo", {"10000", "00000", "00100", "00000", "00001"}),
      combo("Jumping Bingo", {"00001", "00000", "00100", "00000", "10000"}),
      combo("Flower Blossom", {"010", "111", "010"}),
      combo("Treasury", {"11", "11"}),
      combo("Four Queens", {"10001", "00000", "00000", "00000", "10001"}),
  };
}

Lobby::Domain::CardPackData CardPack(int id, std::string name, int unlockLevel, int energy, int coins) {
  return {.Id = id,
          .Name = std::move(name),
          .UnlockLevel = unlockLevel,
          .MaxCardCount = 3,
          .Prices = {{CurrencyType::Energy, energy}, {CurrencyType::Coins, coins}},
          .IsVisible = true,
          .CardConfigs = FtueBaseGameConfig::DefaultCardConfig()};
}

std::shared_ptr<GameModeData> CommonGameMode() {
  auto mode = std::make_shared<GameModeData>();
  mode->Id = 1;
  mode->Name = "Devade's Bingo";
  mode->NameLocalizationId = "lbl_gamemode_devade";
  mode->DescriptionLocaId = "lbl_gamemode_devade_desc";
  mode->MaxBingos = 15;
  mode->PlayerCountRange = {.Min = 5, .Max = 20};
  mode->AreNumbersSorted = true;
  mode->DaubConfig = {.FalseDaubing = false, .DaubCorrection = false};
  mode->BallDispenseConfig = {
      .BallSpeed = 1, .BallLimit = 6, .BallSize = 1, .AnimationType = "OutQuad", .SpawnDelay = 6};
  mode->BingoCallConfig = {.EnableCallButton = true, .FalseBingoCall = true, .CallLocksCard = true};
  // The numbers after the name are unlock level, energy and coins: "Super" opens at level 10 and
  // is priced at 5 energy and at 2500 coins.
  mode->CardPackData = {CardPack(1, "Basic", 0, 1, 500), CardPack(2, "Deluxe", 0, 3, 1500),
                        CardPack(3, "Super", 10, 5, 2500)};
  // Both rounds below replace these three values through SetPowerUpEnergy.
  mode->PowerUpConfig.PowerUpEnergyLimit = 10;
  mode->PowerUpConfig.PowerUpEnergyCost = 10;
  mode->PowerUpConfig.PowerUpStartEnergy = 5;
  mode->PowerUpRollConfig = {
      .Enabled = true, .FirstRollPrice = {CurrencyType::Coins, 0}, .ReRollPrice = {CurrencyType::Diamonds, 50}};
  mode->WinConfig = {.AmountOfCallablePatterns = 1, .AmountOfFullCardPatterns = 0};
  mode->BingoPatternConfig = {.HighlightCount = 3, .Patterns = Patterns()};
  return mode;
}

// The three amounts are plain ints, so a swapped pair still compiles. Their order is start, limit,
// cost: (0, 5, 1) is an empty meter that holds 5, with a power-up costing 1.
void SetPowerUpEnergy(GameModeData& mode, int start, int limit, int cost) {
  mode.PowerUpConfig.PowerUpStartEnergy = start;
  mode.PowerUpConfig.PowerUpEnergyLimit = limit;
  mode.PowerUpConfig.PowerUpEnergyCost = cost;
}

}  // namespace

const OrderedMap<CardType, Lobby::Domain::CardConfig>& FtueBaseGameConfig::DefaultCardConfig() {
  static const OrderedMap<CardType, Lobby::Domain::CardConfig> configs = [] {
    OrderedMap<CardType, Lobby::Domain::CardConfig> table;
    for (const auto& [type, name, multiplier] : {std::tuple{CardType::Basic, "Basic", 1},
                                                 {CardType::Silver, "Silver", 2},
                                                 {CardType::Gold, "Gold", 3},
                                                 {CardType::Diamond, "Diamond", 5}}) {
      // One multiplier feeds all four reward fields, so Gold has 3 for coins, supplies,
      // consumables and prize pool alike. Id and weight are 1 for each type; only the map's key
      // and Type tell the entries apart reliably.
      table[type] = {.Id = 1,
                     .Name = name,
                     .Weight = 1,
                     .MultiplierCoins = multiplier,
                     .MultiplierSupplies = multiplier,
                     .MultiplierConsumables = multiplier,
                     .MultiplierPrizePool = multiplier,
                     .Type = type};
    }
    return table;
  }();
  return configs;
}

std::shared_ptr<GameModeEntity> FtueBaseGameConfig::GameMode() const {
  // Built on the first call and not in the constructor, where a virtual call would not reach the
  // derived round's ApplyGameModeChanges. Later calls return the same entity, so a change made
  // through it is seen by the callers that follow.
  if (!_gameMode) {
    _gameMode = std::make_shared<GameModeEntity>(CommonGameMode());
    _gameMode->IsActive = true;
    ApplyGameModeChanges(*_gameMode);
  }
  return _gameMode;
}

FtueFirstGameConfig::FtueFirstGameConfig() {
  // The 57 in the O column is as the round was written; the round never calls it.
  _cards = {{.CardType = CardType::Basic, .NumberLayout = {2,  5,  11, 13, 15, 19, 21, 25, 29, 30, 32, 36, 40,
                                                           43, 44, 47, 49, 50, 51, 54, 57, 63, 65, 68, 70}}};
  // Layouts run column by column, five cells each, so these balls hit cells 6, 18, 22, 2 and 0.
  // With cells 7, 17 and 24 from the triple daub below, they cover the middle row (2, 7, 17, 22)
  // and a diagonal (0, 6, 18, 24), apart from the centre cell 12. That makes two lines, as many as
  // MaxBingos allows, so cards, balls and daub cells must change together.
  _ballNumbers = {21, 51, 65, 11, 2};
  // Each pair is a card index and a cell index, both from zero. The three cells hold 25, 50 and
  // 70, none of which is among the balls.
  _powerUps = {{.Id = PowerUpType::TripleDaub, .Cells = std::vector<FtueCardCell>{{0, 7}, {0, 17}, {0, 24}}}};
  _energyOnDaub = 1;
  _energyOnPattern = 0;
  _timeBetweenBalls = 2;
  _playerCount = 7;
  _botReactionSpeedMin = 0;
  _botReactionSpeedMax = 0;
  _linkedFtueStage = FtueStage::FirstCoreGame;
}

void FtueFirstGameConfig::ApplyGameModeChanges(GameModeEntity& gameMode) const {
  GameModeData& mode = *gameMode.Data;
  mode.MaxBingos = 2;
  mode.BingoCallConfig.FalseBingoCall = false;
  // Keyed by rank, with one entry for each of the two bingos that MaxBingos allows.
  mode.BingoRewardConfig.BingoPayoutTable = {{1, {CurrencyType::Coins, 750}}, {2, {CurrencyType::Coins, 250}}};
  // One correct daub fills the meter by as much as the triple daub costs.
  SetPowerUpEnergy(mode, 0, 5, _energyOnDaub);
}

FtueSecondGameConfig::FtueSecondGameConfig() {
  // The balls below are matched to these layouts. On the Silver card 32, 36, 44 and 41 fill the
  // middle column around its centre by the 21st ball; on the Gold card 19, 51, 2 and 70 fill a
  // diagonal around its centre by the 26th. Moving a number or a ball shifts those moments.
  _cards = {{.CardType = CardType::Gold, .NumberLayout = {2,  4,  7,  10, 15, 17, 19, 21, 26, 30, 33, 36, 40,
                                                          37, 41, 46, 49, 50, 51, 54, 63, 65, 67, 68, 70}},
            {.CardType = CardType::Silver, .NumberLayout = {3,  5,  6,  7,  10, 16, 18, 23, 25, 29, 32, 36, 37,
                                                            41, 44, 47, 53, 54, 58, 60, 61, 62, 64, 67, 75}}};
  // 19 comes twice, as the 4th and as the 28th ball.
  _ballNumbers = {11, 60, 66, 19, 50, 1,  32, 36, 74, 14, 54, 28, 3,  18, 58,
                  67, 13, 44, 10, 59, 41, 51, 73, 2,  27, 70, 52, 19, 72};
  _botBingos = {{22, "Devade"},  {23, "Orwin"}, {24, "Tamsel"}, {26, "Ilvara"},
                {27, "Breccan"}, {27, "Varo"},  {28, "Emrik"},  {28, "xXxQuickDrawxXx"}};
  // The single daub has a cell on each card: {0, 2} is the 7 on the Gold card and {1, 20} the 61
  // on the Silver one. Neither number is ever drawn.
  _powerUps = {{.Id = PowerUpType::FreeCoins},
               {.Id = PowerUpType::SingleDaub, .Cells = std::vector<FtueCardCell>{{0, 2}, {1, 20}}},
               {.Id = PowerUpType::FreeCollectibles}};
  _energyOnDaub = 1;
  _energyOnPattern = 0;
  _timeBetweenBalls = 6;
  _playerCount = 18;
  _botReactionSpeedMin = 2;
  _botReactionSpeedMax = 5;
  _linkedFtueStage = FtueStage::SecondGame;
}

void FtueSecondGameConfig::ApplyGameModeChanges(GameModeEntity& gameMode) const {
  GameModeData& mode = *gameMode.Data;
  mode.MaxBingos = 8;
  mode.BingoCallConfig.FalseBingoCall = false;
  auto& payouts = mode.BingoRewardConfig.BingoPayoutTable;
  payouts = {{1, {CurrencyType::Coins, 1000}}, {2, {CurrencyType::Coins, 500}}, {3, {CurrencyType::Coins, 250}}};
  // Ranks 4 to 8 share one amount, and the table ends at the MaxBingos set above; raising that
  // limit alone would leave ranks without an entry.
  for (int rank = 4; rank <= 8; ++rank) payouts[rank] = {CurrencyType::Coins, 100};
  // The meter starts empty and a power-up costs all 5 it can hold, so at 1 energy a daub it takes
  // five daubs, where the first round needs one.
  SetPowerUpEnergy(mode, 0, 5, 5);
}

void AttachClientConfig(GameModeData& mode) {
  // Cleared first, so a mode that matches no asset ends up without a look and does not keep an
  // earlier one. Assets that fail to load are skipped, and the first match wins. The comparison
  // uses Name, not the id, so renaming a mode also needs its asset's Identifier changed.
  mode.ClientConfig = nullptr;
  for (const std::string& address : ListConfigAssets("Plumtide/GameModes")) {
    auto look = LoadConfigAsset<GameModes::GameModeClientConfig>(address);
    if (look && look->Identifier == mode.Name) {
      mode.ClientConfig = std::move(look);
      return;
    }
  }
}

}  // namespace Plumtide::Services::FTUE
