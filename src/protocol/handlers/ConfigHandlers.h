#pragma once

#include "framework/core/Namespaces.h"
#include "platform/core/Object.h"

namespace CV::Framework::Configs {

/// Binds the handlers of the server's parameters, of the user configs and of a change of language.
void BindConfigHandlers(Container& container);

}  // namespace CV::Framework::Configs
