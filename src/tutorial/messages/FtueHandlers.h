#pragma once

#include "platform/core/Object.h"

namespace Plumtide::Services::FTUE {

/// Binds what translates the claim of a tutorial reward, and its answer.
void BindFtueHandlers(Container& container);

}  // namespace Plumtide::Services::FTUE
