#pragma once

// The server's parameters of the missions.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/config/params/Config.h"
#include "platform/reactive/ReactiveProperty.h"

namespace CV::Framework::Missions::Core {

using Configs::Configs::Config;

struct MissionsConfig final : Config {
  DESCRIBE_BASES(MissionsConfig, Config)

  MissionsConfig();

  const Platform::ReactiveProperty<bool>& IsMissionsEnabled() const { return IsMissionsEnabledConfig; }
  /// The re-roll prices by how many missions were already skipped in the phase: shop bundle ids.
  std::vector<std::int64_t> MissionGiveUpPriceList() const;
  /// The list joined as the server writes it.
  std::string MissionGiveUpPrices() const;

  Platform::ReactiveProperty<bool> IsMissionsEnabledConfig;
  /// The price bundle when the list has none for the group's count.
  std::int64_t MissionGiveUpDefaultPrice = 0;
  /// ";" between the bundle ids.
  std::string MissionGiveUpPricesText;
};

}  // namespace CV::Framework::Missions::Core
