#pragma once

#include "framework/config/parsing/ConfigMapper.h"

namespace CV::Framework::Configs::Configs::Params {

/// The mapper of the server parameters, as the listener and the resetter take it.
class IParamConfigMapper : public virtual ConfigParser::Mappers::IConfigMapper {};

}  // namespace CV::Framework::Configs::Configs::Params
