#pragma once

// What the server says about a lobby.

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/core/messages/Message.h"
#include "game/lobby/domain/CardType.h"
#include "game/lobby/domain/PowerUpData.h"
#include "platform/core/OrderedMap.h"
#include "protocol/game/LobbyMessages.h"

namespace Plumtide::PlatformClient::Messages::Sync::Lobby::Domain {

enum class CardPackBoughtStatus {
  Success = 0,
  InternalServerError = 1,
  NotEnoughMoney = 11,
  ServerError = 12,
  AlreadyBought = 13,
  UnknownPackId = 14
};
DESCRIBE_ENUM(CardPackBoughtStatus, Success, InternalServerError, NotEnoughMoney, ServerError, AlreadyBought,
              UnknownPackId)

}  // namespace Plumtide::PlatformClient::Messages::Sync::Lobby::Domain

namespace Plumtide::PlatformClient::Messages::Sync::Lobby {

using Services::Lobby::Domain::CardType;

struct EnterToLobbySync : MessageSync {
  DESCRIBE(EnterToLobbySync, (MessageSync), (GameModeId, CardTypes, PowerUpIds, Prize, TeamMembers))

  std::int64_t GameModeId = 0;
  /// Absent unless cards have been bought already.
  std::optional<std::vector<CardType>> CardTypes;
  std::optional<std::vector<int>> PowerUpIds;
  std::int64_t Prize = 0;
  std::optional<std::vector<Nio::SEnterLobby::TeamMember>> TeamMembers;
};

struct CardPackBoughtSync : MessageSync {
  DESCRIBE(CardPackBoughtSync, (MessageSync), (Status, CardType))

  Domain::CardPackBoughtStatus Status{};
  /// Of each card.
  std::vector<Services::Lobby::Domain::CardType> CardType;
};

struct RerollPowerUpsSync : MessageSync {
  DESCRIBE(RerollPowerUpsSync, (MessageSync), (PowerUpIds, Status))

  std::optional<std::vector<int>> PowerUpIds;
  Domain::RerollPowerUpsStatus Status{};
};

struct PrizePoolUpdateSync : MessageSync {
  DESCRIBE(PrizePoolUpdateSync, (MessageSync), (PackToItemMap, UpdateTime))

  /// The shop product that each card pack can win, by pack id.
  std::optional<OrderedMap<int, std::int64_t>> PackToItemMap;
  /// In milliseconds.
  std::int64_t UpdateTime = 0;
};

struct GameAboutToStartSync : MessageSync {
  DESCRIBE(GameAboutToStartSync, (MessageSync), (Timer))

  /// In seconds.
  std::int8_t Timer = 0;
};

/// The server would not put the player into a round: no cards have been bought for one.
struct MatchmakingRefusedSync : EmptyMessageSync {
  DESCRIBE_BASES(MatchmakingRefusedSync, EmptyMessageSync)
};

/// The player, or a friend, has gone into a game.
struct UpdatePlayerGameSync : MessageSync {
  DESCRIBE(UpdatePlayerGameSync, (MessageSync), (GameId, UserId))

  int GameId = 0;
  int UserId = 0;
};

}  // namespace Plumtide::PlatformClient::Messages::Sync::Lobby
