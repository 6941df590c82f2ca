#pragma once

#include "framework/config/user/PropertyUserConfig.h"

namespace CV::Framework::RegistrationBonus {

struct RegistrationBonusPropertyUserConfig final : UserConfig::PropertyUserConfig {
  DESCRIBE_BASES(RegistrationBonusPropertyUserConfig, UserConfig::PropertyUserConfig)
  RegistrationBonusPropertyUserConfig() { Map("USER_CFG_DISPLAYED_INFORMATION_DIALOGS", DisplayedInformationDialogs); }

  ReactiveProperty<std::string> DisplayedInformationDialogs;
};

}  // namespace CV::Framework::RegistrationBonus
