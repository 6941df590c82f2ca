#pragma once

// What the web API says about this game: its rooms, its switches and the oldest client that it accepts.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Namespaces.h"
#include "platform/json/JsonMapping.h"

namespace CV::Framework::Login::Login2 {

struct RoomConfig {
  DESCRIBE(RoomConfig, (), (Name, Players, Port, Machine))
  std::string Name;
  std::int32_t Players = 0;
  /// Also identifies the room.
  std::int32_t Port = 0;
  std::string Machine;
};

struct FeatureStates {
  DESCRIBE(FeatureStates, (), (RewardedVideo, Missions, FriendList, Payment, Rename, Inbox))
  std::optional<bool> RewardedVideo;
  std::optional<bool> Missions;
  std::optional<bool> FriendList;
  std::optional<bool> Payment;
  std::optional<bool> Rename;
  std::optional<bool> Inbox;
};

struct GameConfig {
  DESCRIBE(GameConfig, (), (GameId, Name, VarName, Players, Rooms, FeatureStates, MinClientVersion))
  static constexpr JsonName JsonNames[]{{"FeatureStates", "features"}};

  std::int32_t GameId = 0;
  std::string Name;
  std::string VarName;
  std::int32_t Players = 0;
  std::vector<RoomConfig> Rooms;
  std::optional<Login::Login2::FeatureStates> FeatureStates;
  std::string MinClientVersion;
};

}  // namespace CV::Framework::Login::Login2
