/*
 * Messages that each carry one step of the player's in the lobby, with the data that step needs. A
 * struct that has fields repeats them in its DESCRIBE list, and the two must be kept in step,
 * while one without fields derives from EmptyMessageNotify and describes its base alone.
 */
#pragma once

// What the player does in a lobby.

#include <cstdint>

#include "framework/core/messages/Message.h"

namespace Plumtide::PlatformClient::Messages::Notify::Lobby {

struct EnterToLobbyNotify : MessageNotify {
  DESCRIBE(EnterToLobbyNotify, (MessageNotify), (Inviter))

  /// Whose invitation the player follows, or 0.
  std::int64_t Inviter = 0;
};

struct LeaveLobbyNotify : MessageNotify {
  DESCRIBE(LeaveLobbyNotify, (MessageNotify), (Inviter))

  /// The owner of the party, or 0.
  std::int64_t Inviter = 0;
};

struct EnterPackSelectionNotify : EmptyMessageNotify {
  DESCRIBE_BASES(EnterPackSelectionNotify, EmptyMessageNotify)
};

struct EnterCardsSelectionNotify : MessageNotify {
  DESCRIBE(EnterCardsSelectionNotify, (MessageNotify), (CardPackId))

  int CardPackId = 0;
};

struct CardPackBoughtNotify : MessageNotify {
  DESCRIBE(CardPackBoughtNotify, (MessageNotify), (GameModeId, CardPackId, CardAmount))

  std::int64_t GameModeId = 0;
  // Pack and amount travel apart, so three cards of pack 2 are CardPackId 2 with CardAmount 3.
  int CardPackId = 0;
  int CardAmount = 0;
};

struct RerollPowerUpsNotify : EmptyMessageNotify {
  DESCRIBE_BASES(RerollPowerUpsNotify, EmptyMessageNotify)
};

struct EnterMatchmakingNotify : EmptyMessageNotify {
  DESCRIBE_BASES(EnterMatchmakingNotify, EmptyMessageNotify)
};

struct LeaveMatchmakingNotify : EmptyMessageNotify {
  DESCRIBE_BASES(LeaveMatchmakingNotify, EmptyMessageNotify)
};

}  // namespace Plumtide::PlatformClient::Messages::Notify::Lobby
