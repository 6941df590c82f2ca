/*
 * Declares the messages for asking a mission giver for missions, joining a team, claiming or
 * adding points, and reporting stock and standings. Each message passes its protocol number to its
 * base and lists its fields in WIRE_BODY, while nested parts list theirs in WIRE_FIELDS. A new
 * field has to go into that list as well as into the struct, or it stays at its default on the
 * receiving side. Answers that derive from ResultMsg also name it, not Msg, as the first argument
 * of WIRE_BODY.
 */
#pragma once

// Mission givers, teams, limited stock and event points.

#include "net/codec/Msg.h"
#include "net/codec/Protocol.h"
#include "net/codec/ResultMsg.h"
#include "net/codec/WireTypes.h"
#include "protocol/common/MissionCommands.h"

namespace Nio {

struct CMissionRequest : Msg {
  CMissionRequest() : Msg(Protocol::C_MISSION_REQUEST) {}

  std::int64_t missionGiver = 0;

  WIRE_BODY(Msg, missionGiver)
};

// Repeats missionGiver from CMissionRequest, so an answer can be matched to the giver that was
// asked. Version 8 is declared, though no field listed here is itself marked with Since.
struct SMissionRequest : ResultMsg {
  struct MissionInfo {
    std::optional<MissionGroup> group;
    MissionGroupPhaseData groupPhaseData;
    MissionGroupData groupData;
    List<Mission> missions;
    // Single entries can be empty, so test each one before reading it; the neighbouring missions
    // and missionData lists hold plain values.
    List<std::optional<MissionReward>> rewards;
    List<SMissions::MissionData> missionData;

    WIRE_FIELDS(group, groupPhaseData, groupData, Full(missions), Full(rewards), Full(missionData))
  };

  SMissionRequest() : ResultMsg(Protocol::S_MISSION_REQUEST, 8) {}

  std::int64_t missionGiver = 0;
  // An empty optional means that no info came at all, which is different from a MissionInfo whose
  // lists are empty.
  std::optional<MissionInfo> missionInfo;

  WIRE_BODY(ResultMsg, missionGiver, missionInfo)
};

// Stock travels as two lists, not as a list of pairs. Code that pairs them by index must fill both
// in the same order and to the same length.
struct SMissionStockInfo : Msg {
  SMissionStockInfo() : Msg(Protocol::S_MISSION_STOCK_INFO) {}

  List<std::int64_t> missions;
  List<std::int32_t> amountInStock;

  WIRE_BODY(Msg, missions, amountInStock)
};

// Carries one mission's stock, in the same types as one entry from each list of SMissionStockInfo.
struct SMissionStockUpdate : Msg {
  SMissionStockUpdate() : Msg(Protocol::S_MISSION_STOCK_UPDATE) {}

  std::int64_t missionId = 0;
  std::int32_t amountInStock = 0;

  WIRE_BODY(Msg, missionId, amountInStock)
};

struct SMissionSurprisePoints : Msg {
  SMissionSurprisePoints() : Msg(Protocol::S_MISSION_SURPRISE_POINTS) {}

  std::int64_t surpriseId = 0;
  std::int64_t amount = 0;

  WIRE_BODY(Msg, surpriseId, amount)
};

// Sends back only the surpriseId known from SMissionSurprisePoints. The amount is not part of the
// claim, so the receiver has to find it by the id.
struct CMissionClaimSurprisePoints : Msg {
  CMissionClaimSurprisePoints() : Msg(Protocol::C_MISSION_CLAIM_SURPRISE_POINTS) {}

  std::int64_t surpriseId = 0;

  WIRE_BODY(Msg, surpriseId)
};

// Names the player by userName, not by a numeric id. The amount is signed, so the type itself
// allows negative values.
struct CMissionAddGlobalEventPoints : Msg {
  CMissionAddGlobalEventPoints() : Msg(Protocol::C_MISSION_ADD_GLOBAL_EVENT_POINTS) {}

  String userName;
  std::int32_t amount = 0;

  WIRE_BODY(Msg, userName, amount)
};

struct CMissionTeamJoin : Msg {
  CMissionTeamJoin() : Msg(Protocol::C_MISSION_TEAM_JOIN) {}

  std::int64_t teamId = 0;

  WIRE_BODY(Msg, teamId)
};

struct SMissionTeamJoin : ResultMsg {
  SMissionTeamJoin() : ResultMsg(Protocol::S_MISSION_TEAM_JOIN) {}

  std::int64_t teamId = 0;

  WIRE_BODY(ResultMsg, teamId)
};

struct SMissionTeamStandings : Msg {
  struct Team {
    std::int64_t id = 0;
    std::int64_t points = 0;

    WIRE_FIELDS(id, points)
  };

  SMissionTeamStandings() : Msg(Protocol::S_MISSION_TEAM_STANDINGS) {}

  List<Team> teams;

  WIRE_BODY(Msg, Full(teams))
};

struct SMissionEvolvingRoadCfg : Msg {
  struct Rank {
    std::int64_t missionId = 0;
    std::int64_t icon = 0;

    WIRE_FIELDS(missionId, icon)
  };

  SMissionEvolvingRoadCfg() : Msg(Protocol::S_MISSION_EVOLVING_ROAD_CFG) {}

  // The flag, the two dates and the current mission apply to the whole road; what differs by rank
  // is in Rank.
  bool global = false;
  std::int64_t startDate = 0;
  std::int64_t endDate = 0;
  std::int64_t currentMissionId = 0;
  List<Rank> ranks;

  WIRE_BODY(Msg, global, startDate, endDate, currentMissionId, Full(ranks))
};

}  // namespace Nio
