/*
 * Describes the leagues, their top players, and a change in one player's standing. SLeagueCfg
 * delivers the settings, SLeagueTop a table of players with an `owner` entry beside it, and
 * SLeaguePlayerDataUpdated a rank with its points.
 */
#pragma once

// Leagues and their standings.

#include "net/codec/Msg.h"
#include "net/codec/Protocol.h"
#include "net/codec/WireTypes.h"

namespace Nio {

struct LeagueCfg {
  String leagueType;
  std::int32_t maxLp = 0;
  double loseRate = 0;
  double winRate = 0;
  std::int32_t tops = 0;
  std::int32_t startDate = 0;
  std::int32_t duration = 0;
  std::int32_t season = 0;

  WIRE_FIELDS(leagueType, maxLp, loseRate, winRate, tops, startDate, duration, season)
};

struct LeaguePlayerDetails {
  struct LeagueClanDetails {
    std::int64_t id = 0;
    String name;
    std::int8_t avatarId = 0;

    WIRE_FIELDS(id, name, avatarId)
  };

  std::int32_t rank = 0;
  std::int32_t playerId = 0;
  String name;
  std::int32_t points = 0;
  std::optional<LeagueClanDetails> clan;
  String specIcon;
  String country;

  WIRE_FIELDS(rank, playerId, name, points, clan, specIcon, country)
};

struct SLeagueCfg : Msg {
  SLeagueCfg() : Msg(Protocol::S_LEAGUE_CFG) {}

  List<LeagueCfg> configs;
  std::int32_t season = 0;

  WIRE_BODY(Msg, configs, season)
};

struct SLeaguePlayerDataUpdated : Msg {
  SLeaguePlayerDataUpdated() : Msg(Protocol::S_LEAGUE_PLAYER_DATA_UPDATED) {}

  // No player id comes with the two numbers, so the receiver has to know from the context whose
  // they are.
  std::int32_t rank = 0;
  std::int32_t points = 0;

  WIRE_BODY(Msg, rank, points)
};

struct SLeagueTop : Msg {
  SLeagueTop() : Msg(Protocol::S_LEAGUE_TOP) {}

  // An entry can be empty, so test it before reading it. Inside an entry, `clan` is optional too.
  List<std::optional<LeaguePlayerDetails>> tops;
  std::optional<LeaguePlayerDetails> owner;
  bool isCurrentSeason = false;

  WIRE_BODY(Msg, tops, owner, isCurrentSeason)
};

}  // namespace Nio
