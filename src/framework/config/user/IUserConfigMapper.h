#pragma once

#include "framework/config/parsing/ConfigMapper.h"

namespace CV::Framework::UserConfig::PropertyBased::Mappers {

/// The mapper of the player's settings, as the listener and the resetter take it. It takes only the keys that start
/// with "USER_CFG_".
class IUserConfigMapper : public virtual CV::Framework::Core::ConfigParser::Mappers::IConfigMapper {};

}  // namespace CV::Framework::UserConfig::PropertyBased::Mappers
