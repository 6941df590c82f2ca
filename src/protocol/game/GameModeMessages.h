/*
 * Gathers the rules of a game mode into one tree, sent in a single message. Each GameMode holds
 * its configs by value, from card packs and ball timing to patterns, rewards, power-ups and
 * autoplay, and the structs above it are the branches of that tree. They have no version of their
 * own: a Since anywhere in the tree counts against the version of SGameModes. The flags start as
 * false and the numbers as 0, so a rule that was never filled in is off or zero.
 */
#pragma once

// The rules of every game mode, as the server sends them.

#include "net/codec/Msg.h"
#include "net/codec/WireTypes.h"
#include "protocol/game/CardsAndPowerUps.h"
#include "protocol/game/PlumtideProtocol.h"
#include "protocol/game/PrizePoolConfig.h"

namespace Nio {

// Unknown is zero, so a Price that was never filled in has an unknown currency and not coins.
enum class CurrencyType { unknown, coins, gems, energy, tokens, stamps, booklets };
DESCRIBE_ENUM(CurrencyType, unknown, coins, gems, energy, tokens, stamps, booklets)

struct Price {
  CurrencyType currency{};
  std::int64_t amount = 0;

  WIRE_FIELDS(currency, amount)
};

// The type does not put the two in order; code that draws from a range has to deal with a min
// above max itself.
struct Range {
  std::int32_t min = 0;
  std::int32_t max = 0;

  WIRE_FIELDS(min, max)
};

struct CardConfig {
  String name;
  /// The card type.
  std::int8_t id = 0;
  std::int32_t weight = 0;
  std::int32_t multiplierCoins = 0;
  std::int32_t multiplierSupplies = 0;
  std::int32_t multiplierConsumables = 0;
  std::int32_t multiplierPrizePool = 0;

  // CardTypeId accepts 1 to 4, so the default id of 0 is outside the range, and a card must have
  // its type set to be valid. The prize pool multiplier stays 0 below version 1.
  WIRE_FIELDS(name, CardTypeId(id), weight, multiplierCoins, multiplierSupplies, multiplierConsumables,
              Since<1>(multiplierPrizePool))
};

struct CardPackConfig {
  using Price = Nio::Price;

  std::int8_t id = 0;
  String name;
  std::int8_t playerLevelRequirement = 0;
  // A limit on cards and not on prices: the cost of a purchase is the chosen price times the
  // number of cards.
  std::int8_t maxCardCount = 0;
  bool enabled = false;
  String consolationRewardItemName;
  std::int64_t consolationRewardItemId = 0;
  /// Per card; the player pays one of them.
  List<Price> prices;
  List<CardConfig> cardConfigs;
  bool prizePoolEnabled = false;

  WIRE_FIELDS(id, name, playerLevelRequirement, maxCardCount, enabled, consolationRewardItemName,
              consolationRewardItemId, prices, cardConfigs, prizePoolEnabled)
};

struct BallDispenseConfig {
  std::int32_t spawnDelay = 0;
  float ballSpeed = 0;
  std::int32_t ballLimit = 0;
  float ballSize = 0;
  /// The name of an easing curve.
  String animationType;

  WIRE_FIELDS(spawnDelay, ballSpeed, ballLimit, ballSize, animationType)
};

struct DaubConfig {
  bool falseDaubing = false;
  bool daubCorrection = false;
  bool autoDaub = false;

  WIRE_FIELDS(falseDaubing, daubCorrection, autoDaub)
};

struct BingoPatternConfig {
  // Rows are lists of their own, so nothing in the type makes them equally long. Use the size of
  // the row at hand when indexing.
  struct Pattern {
    String name;
    /// The shape by rows, with 1 for each of its cells.
    List<List<std::int32_t>> pattern;
    std::int32_t points = 0;
    bool autoFind = false;
    bool callable = false;
    bool autoCall = false;

    WIRE_FIELDS(name, pattern, points, autoFind, callable, autoCall)
  };

  std::int32_t highlightCount = 0;
  List<Pattern> patterns;

  WIRE_FIELDS(highlightCount, patterns)
};

struct BingoCallConfig {
  bool enableCallButton = false;
  bool falseBingoCall = false;
  bool punishFalseCalls = false;
  bool callLocksCard = false;
  std::int32_t falseBingoCooldown = 0;

  WIRE_FIELDS(enableCallButton, falseBingoCall, punishFalseCalls, callLocksCard, falseBingoCooldown)
};

struct CardRewardConfig {
  struct Reward {
    std::int32_t unlockLevel = 0;
    // May be absent, unlike the unlock level and the chance beside it, so test it before reading
    // min and max.
    std::optional<Range> collectibleRolls;
    float rollChance = 0;

    WIRE_FIELDS(unlockLevel, collectibleRolls, rollChance)
  };

  struct PayoutValue {
    // A plain number and not a CurrencyType, so converting it is up to the code that pays out.
    // Here it belongs to one rank, which lets ranks pay in different currencies.
    std::int32_t bingoPayoutCurrencyTypeId = 0;
    String bingoPayoutCollectibleName;
    std::int32_t amount = 0;

    WIRE_FIELDS(bingoPayoutCurrencyTypeId, bingoPayoutCollectibleName, amount)
  };

  std::int32_t pointsId = 0;
  /// The older table: amounts by bingo rank, all in the one currency below.
  Map<std::int32_t, std::int32_t> bingoPayoutTableValues;
  List<Reward> rewards;
  // Applies to the older table only; entries of the newer one bring their own currency and
  // collectible name.
  std::int32_t bingoPayoutCurrencyTypeId = 0;
  String bingoPayoutCollectibleName;
  /// By bingo rank. Replaces the older table.
  Map<std::int32_t, PayoutValue> bingoPayoutTable;

  // A version 2 message has the older table with its currency but no bingoPayoutTable, so a reader
  // that wants to support it must fall back to the older one. From version 3 both can be present.
  WIRE_FIELDS(pointsId, bingoPayoutTableValues, rewards, Since<1>(bingoPayoutCurrencyTypeId),
              Since<1>(bingoPayoutCollectibleName), Since<3>(bingoPayoutTable))
};

struct PowerUpConfig {
  struct EnergySources {
    std::int8_t startEnergy = 0;
    std::int8_t daubEnergy = 0;
    std::int8_t patternEnergy = 0;

    WIRE_FIELDS(startEnergy, daubEnergy, patternEnergy)
  };

  struct RewardMultiplier {
    float rewardMultiplier = 0;

    WIRE_FIELDS(rewardMultiplier)
  };

  struct CurrencyReward {
    // Also a bare number, where Price uses the enum; the two do not convert into each other
    // without a cast.
    std::int32_t currencyType = 0;
    std::int32_t minValue = 0;
    std::int32_t maxValue = 0;

    WIRE_FIELDS(currencyType, minValue, maxValue)
  };

  struct AmountRange {
    std::int32_t minValue = 0;
    std::int32_t maxValue = 0;

    WIRE_FIELDS(minValue, maxValue)
  };

  bool enabled = false;
  // A signed byte like the three energy sources, so none of them can exceed 127. Add them up in a
  // wider type before comparing with the limit.
  std::int8_t energyLimit = 0;
  EnergySources energySources;
  RewardMultiplier powerUpRewardMultiplier;
  CurrencyReward powerUpCurrency;
  AmountRange powerUpFreeEnergy;
  AmountRange powerUpFreeReward;

  WIRE_FIELDS(enabled, energyLimit, energySources, powerUpRewardMultiplier, powerUpCurrency, powerUpFreeEnergy,
              powerUpFreeReward)
};

struct PriceBundle {
  // Both prices are held by value, so an unused one is not absent but has an unknown currency and
  // an amount of 0.
  Price primaryPrice;
  Price alternativePrice;

  WIRE_FIELDS(primaryPrice, alternativePrice)
};

struct PowerUpRerollConfig {
  bool enabled = false;
  PriceBundle rerollPrice;
  String rollWeightTable;
  String rerollWeightTable;

  WIRE_FIELDS(enabled, rerollPrice, rollWeightTable, rerollWeightTable)
};

struct AutoplayConfig {
  std::int32_t daubSpeedMs = 0;
  std::int32_t bingoCallTimeMs = 0;
  std::int32_t robotBingoCallTimeMs = 0;
  std::int32_t powerUpIntervalMs = 0;

  WIRE_FIELDS(daubSpeedMs, bingoCallTimeMs, robotBingoCallTimeMs, powerUpIntervalMs)
};

struct ChatConfig {
  bool enabled = false;

  WIRE_FIELDS(enabled)
};

struct WinConfig {
  std::int32_t callablePatterns = 0;
  std::int32_t fullCardPatterns = 0;

  WIRE_FIELDS(callablePatterns, fullCardPatterns)
};

struct SGameModes : Msg {
  struct GameMode {
    std::int64_t id = 0;
    String name;
    String nameLocId;
    std::int64_t playerLevelRequirement = 0;
    std::int64_t prizePoolId = 0;
    /// The shop product that each card pack can win, in the order of the packs.
    List<std::int64_t> prizes;
    /// In milliseconds.
    std::int64_t prizePoolUpdateTime = 0;
    std::int32_t maxBingos = 0;
    // The only direct member of a mode that is optional: a mode without it states no player range,
    // which differs from a range of 0 to 0.
    std::optional<Range> players;
    bool numberOrder = false;
    List<CardPackConfig> cardPackConfigs;
    BallDispenseConfig ballDispenseConfig;
    DaubConfig daubConfig;
    BingoPatternConfig bingoPattern;
    BingoCallConfig bingoCallConfig;
    CardRewardConfig cardRewards;
    PowerUpConfig powerUpConfig;
    PowerUpRerollConfig powerUpRerollConfig;
    AutoplayConfig autoplayConfig;
    ChatConfig chatConfig;
    WinConfig winConfig;

    WIRE_FIELDS(id, name, nameLocId, playerLevelRequirement, prizePoolId, prizes, prizePoolUpdateTime, maxBingos,
                players, numberOrder, cardPackConfigs, ballDispenseConfig, daubConfig, bingoPattern, bingoCallConfig,
                cardRewards, powerUpConfig, powerUpRerollConfig, autoplayConfig, chatConfig, winConfig)
  };

  // Must be at least the highest Since in the tree, which is 3 for bingoPayoutTable. A new field
  // deep inside a config therefore means raising this number.
  SGameModes() : Msg(PlumtideProtocol::S_GAME_MODES, 3) {}

  List<GameMode> modes;
  List<PrizePoolConfig> prizePoolConfigs;

  // A version 1 message still brings the modes with the card multiplier for prize pools, but no
  // prizePoolConfigs and no payout table by rank.
  WIRE_BODY(Msg, modes, Since<2>(prizePoolConfigs))
};

}  // namespace Nio
