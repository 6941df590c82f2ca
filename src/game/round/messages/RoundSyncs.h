/*
 * Holds the plain data that the handlers in RoundHandlers.cpp fill from the wire and send on to
 * the game. The structs check nothing; what is checked at all is checked before they are built.
 * Fields start at zero or empty, so one that a handler leaves out still has a defined value. The
 * DESCRIBE lists repeat the field and enumerator names, so a change to a member has to be made
 * there too.
 */
#pragma once

// What the server says about a round. Card and cell indexes are passed on unchecked.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/messages/Message.h"
#include "game/round/domain/BingoRankDto.h"
#include "game/round/domain/CardData.h"
#include "game/round/domain/GamePattern.h"
#include "platform/core/OrderedMap.h"
#include "social/messages/FriendshipLevelDto.h"

namespace Plumtide::PlatformClient::Handlers::Sync::Game::Domain {

// Cast straight from the wire's number, so the order is part of the protocol: 0 is AllCardsLocked,
// 1 is NoBingosLeft and 2 is NoBallsLeft. Reordering these, or inserting one before the end, would
// change what the server's numbers mean.
enum class FinishReason { AllCardsLocked, NoBingosLeft, NoBallsLeft };
DESCRIBE_ENUM(FinishReason, AllCardsLocked, NoBingosLeft, NoBallsLeft)

/// An extra reward at the end of a round.
struct GameReward {
  DESCRIBE(GameReward, (), (Exp, Coins, Gems, Energy, GameItemId, Collectibles))

  std::int64_t Exp = 0;
  std::int64_t Coins = 0;
  std::int64_t Gems = 0;
  std::int64_t Energy = 0;
  std::int64_t GameItemId = 0;
  std::optional<OrderedMap<std::int64_t, std::int64_t>> Collectibles;
};

}  // namespace Plumtide::PlatformClient::Handlers::Sync::Game::Domain

namespace Plumtide::PlatformClient::Messages::Sync::Game {

using Domain::GamePattern;
using Handlers::Sync::Game::Domain::GameReward;
using Services::Game::Domain::BingoRankDto;
using Services::Game::Domain::CardData;

// The handler copies the wire's status field with no converter named, as it does for the two enums
// below. Keep the order in step with the protocol.
enum class DaubedStatus { Success, WrongRequest, FalseDaub, UnDaub, InCorrect };
DESCRIBE_ENUM(DaubedStatus, Success, WrongRequest, FalseDaub, UnDaub, InCorrect)

enum class BingoStatus { Success, WrongRequest, FalseBingo };
DESCRIBE_ENUM(BingoStatus, Success, WrongRequest, FalseBingo)

enum class PowerUpPlacedStatus { Success, NotEnoughEnergy, WrongRequest };
DESCRIBE_ENUM(PowerUpPlacedStatus, Success, NotEnoughEnergy, WrongRequest)

/// A round begins, or is rejoined.
struct GameLoadedSync : MessageSync {
  DESCRIBE(GameLoadedSync, (MessageSync),
           (GameModeId, CardPackConfigId, Cards, PlayerCount, PowerUpEnergy, PowerUpIndex, PowerUpIds, Balls,
            BingoStartAmount, RoundStartCooldown, AlreadyCollectedCollectibles, Winners))

  GameLoadedSync ShallowClone() const { return *this; }

  std::int64_t GameModeId = 0;
  std::int64_t CardPackConfigId = 0;
  // In the wire's order, so position i holds the card that was sent as number i.
  std::vector<CardData> Cards;
  int PlayerCount = 0;
  int PowerUpEnergy = 0;
  int PowerUpIndex = 0;
  std::optional<std::vector<int>> PowerUpIds;
  std::optional<std::vector<int>> Balls;
  // Filled from the wire's `maxBingos`.
  int BingoStartAmount = 0;
  /// In seconds.
  std::int8_t RoundStartCooldown = 0;
  std::optional<OrderedMap<std::int64_t, std::int64_t>> AlreadyCollectedCollectibles;
  std::optional<std::vector<BingoRankDto>> Winners;
};

struct RollNewBallSync : MessageSync {
  DESCRIBE(RollNewBallSync, (MessageSync), (BallValue))

  int BallValue = 0;
};

struct CellDaubedSync : MessageSync {
  DESCRIBE(CellDaubedSync, (MessageSync), (CardId, CellIndex, Status, PowerUpEnergy, IsFromPowerUp))

  int CardId = 0;
  int CellIndex = 0;
  // The braces give the enumerator with the value 0, which is Success, and not a separate "unset"
  // state.
  DaubedStatus Status{};
  int PowerUpEnergy = 0;
  bool IsFromPowerUp = false;
};

struct OwnBingoCalledSync : MessageSync {
  DESCRIBE(OwnBingoCalledSync, (MessageSync), (Status, CardId, BingoRank, PowerUpEnergy, Patterns))

  BingoStatus Status{};
  // std::int8_t is a character type: written to a stream it prints as a character, so convert it
  // to int first.
  std::int8_t CardId = 0;
  int BingoRank = 0;
  std::int8_t PowerUpEnergy = 0;
  // Empty, not absent, when the server names no patterns.
  std::vector<GamePattern> Patterns;
};

struct ComboMadeSync : MessageSync {
  DESCRIBE(ComboMadeSync, (MessageSync), (CardId, Points, Patterns, PowerUpEnergy))

  int CardId = 0;
  /// Always 0: the server gives points for each pattern.
  int Points = 0;
  std::vector<GamePattern> Patterns;
  int PowerUpEnergy = 0;
};

/// Anybody in the round has won a bingo.
struct BingoRankSync : MessageSync {
  DESCRIBE(BingoRankSync, (MessageSync), (PlayerName, BingoRank, IsNpc))

  std::string PlayerName;
  int BingoRank = 0;
  bool IsNpc = false;
};

// CardIndex holds what the other syncs call CardId: the handlers fill both from the wire's
// `cardId`.
struct PowerUpPlacedSync : MessageSync {
  DESCRIBE(PowerUpPlacedSync, (MessageSync), (CardIndex, CellIndex, PowerUpId, Status))

  int CardIndex = 0;
  int CellIndex = 0;
  int PowerUpId = 0;
  PowerUpPlacedStatus Status{};
};

// RewardId and RewardAmount belong together and come from one choice in GetPowerUpReward. For 5
// energy, RewardId is the number of CurrencyType::Energy and RewardAmount is 5. Item ids and
// currency numbers share the field, with nothing beside it to tell which it is.
struct PowerUpRewardSync : MessageSync {
  DESCRIBE(PowerUpRewardSync, (MessageSync), (PowerUpId, CardId, CellId, RewardId, RewardAmount))

  int PowerUpId = 0;
  int CardId = 0;
  int CellId = 0;
  /// An item or a currency.
  int RewardId = 0;
  int RewardAmount = 0;
};

/// Of the lobby or of the round.
struct PlayerCountChangedSync : MessageSync {
  DESCRIBE(PlayerCountChangedSync, (MessageSync), (PlayerCount))

  int PlayerCount = 0;
};

/// The player is still part of a round, and can rejoin it.
struct UnfinishedGameSync : MessageSync {
  DESCRIBE(UnfinishedGameSync, (MessageSync), (GameId))

  std::int64_t GameId = 0;
};

struct GameOverSync : MessageSync {
  DESCRIBE(GameOverSync, (MessageSync),
           (Coins, Diamonds, Energy, Collectibles, Friends, CardRanks, FinishReason, FirstPlaceRewardProductId,
            ConsolationReward, FriendshipRewards))

  int Coins = 0;
  int Diamonds = 0;
  int Energy = 0;
  std::optional<OrderedMap<std::int64_t, std::int64_t>> Collectibles;
  // Not optional like its neighbours, because the handler demands this list.
  std::vector<Lobby::Domain::FriendshipLevelDto> Friends;
  std::optional<std::vector<int>> CardRanks;
  Handlers::Sync::Game::Domain::FinishReason FinishReason{};
  std::int64_t FirstPlaceRewardProductId = 0;
  // Without a value there was no such reward, which differs from a reward whose amounts are all 0.
  std::optional<GameReward> ConsolationReward;
  std::optional<GameReward> FriendshipRewards;
};

struct GameAbortedSync : EmptyMessageSync {
  DESCRIBE_BASES(GameAbortedSync, EmptyMessageSync)
};

}  // namespace Plumtide::PlatformClient::Messages::Sync::Game
