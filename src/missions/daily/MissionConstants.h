#pragma once

#include <cstdint>

namespace Plumtide::Scenes::Generic::Missions {

/// The kinds of the game's missions, and its reward code of friendship with the giver.
struct MissionConstants {
  static constexpr std::int32_t StatisticsMissionType = 2;
  static constexpr std::int32_t ConsumableCollectMissionType = 8;
  static constexpr std::int32_t ObtainGameItemMissionType = 10;
  static constexpr std::int32_t ConsumableGiveAwayMissionType = 12;
  static constexpr std::int64_t NpcExpMissionRewardId = 99;
};

}  // namespace Plumtide::Scenes::Generic::Missions
