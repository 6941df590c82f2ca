/*
 * Ties one reactive string to its user config key, so whoever holds this config reads and changes
 * the stored value through the property, not the key.
 */
#pragma once

#include "framework/config/user/PropertyUserConfig.h"

namespace CV::Framework::RegistrationBonus {

using UserConfig::PropertyBased::Config::PropertyUserConfig;

struct RegistrationBonusPropertyUserConfig final : PropertyUserConfig {
  DESCRIBE_BASES(RegistrationBonusPropertyUserConfig, PropertyUserConfig)
  RegistrationBonusPropertyUserConfig() { Map("USER_CFG_DISPLAYED_INFORMATION_DIALOGS", DisplayedInformationDialogs); }

  ReactiveProperty<std::string> DisplayedInformationDialogs;
};

}  // namespace CV::Framework::RegistrationBonus
