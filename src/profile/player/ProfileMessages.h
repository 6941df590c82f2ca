/*
 * Messages between the network handlers and the profile code. Those ending in Sync bring what the
 * server says, and those ending in Notify carry requests to it.
 */
#pragma once

#include <string>

#include "framework/core/messages/Message.h"
#include "profile/player/PlayerStats.h"
#include "protocol/common/LevelCommands.h"

namespace CV::Framework::Profile {

// Goes out for whichever player the server adds; the profile service uses only the signed-in
// player's.
struct AddPlayerSync : MessageSync {
  DESCRIBE(AddPlayerSync, (MessageSync),
           (UserId, Status, Name, Icon, Game, PersonalStatusMsg, Showcase, AvatarVersion, LevelProgressionSegment,
            AvatarFrame, ClanId, ClanName, ClanAvatarId, PlayerStats, PlayerAttributes))
  int UserId = 0;
  int Status = 0;
  std::string Name;
  std::string Icon;
  int Game = 0;
  std::string PersonalStatusMsg;
  std::string Showcase;
  int AvatarVersion = 0;
  // Key of the player's table in `LpsDataSync::Segments`.
  std::int8_t LevelProgressionSegment = 0;
  int AvatarFrame = 0;
  std::int64_t ClanId = 0;
  std::string ClanName;
  std::int8_t ClanAvatarId = 0;
  // Qualified because the member takes the name of its type.
  Profile::PlayerStats PlayerStats;
  Profile::PlayerAttributes PlayerAttributes;
};

/// The tables of levels.
struct LpsDataSync : MessageSync {
  DESCRIBE_BASES(LpsDataSync, MessageSync)
  OrderedMap<std::int8_t, Nio::Segment> Segments;
};

// Answers `StatisticsLoadNotify`, for the signed-in player or another one. A statistic without a
// value has no entry.
struct StatisticsSync : MessageSync {
  DESCRIBE(StatisticsSync, (MessageSync), (UserId, Stats))
  int UserId = 0;
  /// By STAT_ constant.
  OrderedMap<int, std::string> Stats;
};

struct LevelUpGiftClaimedSync : MessageSync {
  DESCRIBE(LevelUpGiftClaimedSync, (MessageSync), (ClaimedLevelUpGift))
  /// A level.
  int ClaimedLevelUpGift = 0;
};

struct UpdatePlayerRatingSync : MessageSync {
  DESCRIBE(UpdatePlayerRatingSync, (MessageSync), (PlayerStats, EnergyBonusNum, EnergyNextRecoveryInSec))
  Profile::PlayerStats PlayerStats;
  // The handler sets both this and the next field from the wire; -1 stands only in a message built
  // without them.
  int EnergyBonusNum = -1;
  int EnergyNextRecoveryInSec = -1;
};

struct StatisticsLoadNotify : MessageNotify {
  DESCRIBE(StatisticsLoadNotify, (MessageNotify), (UserId))
  int UserId = 0;
};

// Names no level. The server tells the claimed one in `LevelUpGiftClaimedSync`.
struct ClaimLevelUpGiftNotify : EmptyMessageNotify {
  DESCRIBE_BASES(ClaimLevelUpGiftNotify, EmptyMessageNotify)
};

void BindProfileHandlers(Container& container);

}  // namespace CV::Framework::Profile
