/*
 * Ties one reactive number to its key through Map in the constructor, which also registers it for
 * resets and for the sending of changes.
 */
#pragma once

#include "framework/config/user/PropertyUserConfig.h"

namespace CV::Framework::SharedUserConfigs {

using UserConfig::PropertyBased::Config::PropertyUserConfig;

struct LoginPropertyUserConfig final : PropertyUserConfig {
  DESCRIBE_BASES(LoginPropertyUserConfig, PropertyUserConfig)
  LoginPropertyUserConfig() { Map("USER_CFG_APP_LAUNCH_COUNT", AppLaunchCount); }

  /// The server counts; the client only reads.
  ReactiveProperty<int> AppLaunchCount;
};

}  // namespace CV::Framework::SharedUserConfigs
