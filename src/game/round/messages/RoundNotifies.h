#pragma once

// What the player does in a round.

#include "framework/core/messages/Message.h"

namespace Plumtide::PlatformClient::Messages::Notify::Game {

struct CellDaubedNotify : MessageNotify {
  DESCRIBE(CellDaubedNotify, (MessageNotify), (CardIndex, CellIndex))

  int CardIndex = 0;
  int CellIndex = 0;
};

struct BingoCallNotify : MessageNotify {
  DESCRIBE(BingoCallNotify, (MessageNotify), (CardIndex))

  int CardIndex = 0;
};

struct PerformPowerupNotify : EmptyMessageNotify {
  DESCRIBE_BASES(PerformPowerupNotify, EmptyMessageNotify)
};

/// Rejoins the round that an UnfinishedGameSync has named.
struct JoinGameNotify : MessageNotify {
  DESCRIBE(JoinGameNotify, (MessageNotify), (GameId, Pos))

  int GameId = 0;
  int Pos = 0;
};

struct LeaveGameNotify : EmptyMessageNotify {
  DESCRIBE_BASES(LeaveGameNotify, EmptyMessageNotify)
};

}  // namespace Plumtide::PlatformClient::Messages::Notify::Game
