#pragma once

// Entering a lobby, buying cards and rolling power-ups.

#include "net/codec/Msg.h"
#include "net/codec/ResultMsg.h"
#include "net/codec/WireTypes.h"
#include "protocol/game/CardsAndPowerUps.h"
#include "protocol/game/FriendType.h"
#include "protocol/game/PlumtideProtocol.h"

namespace Nio {

struct CEnterLobby : Msg {
  CEnterLobby() : Msg(PlumtideProtocol::C_ENTER_LOBBY) {}

  /// Whose invitation the player follows, or 0.
  std::int64_t inviterId = 0;

  WIRE_BODY(Msg, inviterId)
};

struct SEnterLobby : Msg {
  struct TeamMember {
    FriendType type{};
    std::int64_t friendId = 0;
    /// 0 pending, 1 accepted, 2 declined.
    std::int8_t status = 0;

    WIRE_FIELDS(type, friendId, InRange<0, 2>(status))
  };

  SEnterLobby() : Msg(PlumtideProtocol::S_ENTER_LOBBY, 1) {}

  std::int64_t gameModeId = 0;
  /// Absent unless cards have been bought already.
  List<std::int8_t> cardTypes;
  List<std::int32_t> powerUps;
  std::int64_t prize = 0;
  List<TeamMember> teamMembers;

  WIRE_BODY(Msg, gameModeId, CardTypeId(cardTypes), PowerUpId(powerUps), prize, Since<1>(teamMembers))
};

struct CLeftLobby : Msg {
  CLeftLobby() : Msg(PlumtideProtocol::C_LEFT_LOBBY) {}

  std::int64_t teamOwnerId = 0;

  WIRE_BODY(Msg, teamOwnerId)
};

struct CEnterCardSelection : Msg {
  CEnterCardSelection() : Msg(PlumtideProtocol::C_ENTER_CARD_SELECTION) {}

  std::int64_t gameModeId = 0;
  std::int32_t packId = 0;

  WIRE_BODY(Msg, gameModeId, packId)
};

struct CBuyCardPack : Msg {
  CBuyCardPack() : Msg(PlumtideProtocol::C_BUY_CARD_PACK) {}

  std::int64_t gameModeId = 0;
  std::int8_t cardPackId = 0;
  std::int8_t cardsCount = 0;

  WIRE_BODY(Msg, gameModeId, cardPackId, cardsCount)
};

struct SBuyCardPack : ResultMsg {
  SBuyCardPack() : ResultMsg(PlumtideProtocol::S_BUY_CARD_PACK) {}

  List<std::int8_t> cardTypes;

  WIRE_BODY(ResultMsg, CardTypeId(cardTypes))
};

struct SPowerUpRoll : Msg {
  SPowerUpRoll() : Msg(PlumtideProtocol::S_POWER_UP_ROLL) {}

  std::int8_t statusCode = 0;
  List<std::int16_t> powerUps;

  WIRE_BODY(Msg, statusCode, PowerUpId(powerUps))
};

struct SPrizePool : Msg {
  SPrizePool() : Msg(PlumtideProtocol::S_PRIZE_POOL) {}

  std::int64_t prizePoolId = 0;
  /// The shop product that each card pack can win, by pack id.
  Map<std::int32_t, std::int64_t> rewards;
  /// In milliseconds.
  std::int64_t updateTime = 0;

  WIRE_BODY(Msg, prizePoolId, Full(rewards), updateTime)
};

/// A round that the player can return to with CJoin.
struct SUnfinishedGame : Msg {
  SUnfinishedGame() : Msg(PlumtideProtocol::S_UNFINISHED_GAME) {}

  std::int64_t gameId = 0;

  WIRE_BODY(Msg, gameId)
};

}  // namespace Nio
