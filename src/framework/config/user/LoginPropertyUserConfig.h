#pragma once

#include "framework/config/user/PropertyUserConfig.h"

namespace CV::Framework::SharedUserConfigs {

struct LoginPropertyUserConfig final : UserConfig::PropertyUserConfig {
  DESCRIBE_BASES(LoginPropertyUserConfig, UserConfig::PropertyUserConfig)
  LoginPropertyUserConfig() { Map("USER_CFG_APP_LAUNCH_COUNT", AppLaunchCount); }

  /// The server counts; the client only reads.
  ReactiveProperty<int> AppLaunchCount;
};

}  // namespace CV::Framework::SharedUserConfigs
