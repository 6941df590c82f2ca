#pragma once

#include "framework/config/params/Config.h"

namespace Plumtide::Clubhouse::Town {

/// The server's switch for the town.
struct TownMapParamConfig final : CV::Framework::Configs::Configs::Config {
  DESCRIBE_BASES(TownMapParamConfig, Config)
  TownMapParamConfig() { Map("ENABLE_TOWN_MAP", IsTownEnabled); }

  bool IsTownEnabled = false;
};

}  // namespace Plumtide::Clubhouse::Town
