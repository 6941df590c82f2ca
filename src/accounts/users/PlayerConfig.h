/*
 * Binds the configuration key MY_REG_DATE to an integer field, which is 0 until a value is read
 * into it.
 */
#pragma once

#include "framework/config/params/Config.h"

namespace Plumtide::Services::UserInfo::Domain {

struct PlayerConfig final : CV::Framework::Configs::Configs::Config {
  DESCRIBE_BASES(PlayerConfig, Config)
  PlayerConfig() { Map("MY_REG_DATE", UserCreateTimestamp); }

  int UserCreateTimestamp = 0;
};

}  // namespace Plumtide::Services::UserInfo::Domain
