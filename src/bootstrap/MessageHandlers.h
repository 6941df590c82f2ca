#pragma once

#include "platform/core/Object.h"

namespace Plumtide {

/// Binds every message handler of every feature in the project container, once: they live as long as the process and
/// listen from its start. A feature's installer binds none of them, so that none is bound twice.
void BindMessageHandlers(Container& container);

}  // namespace Plumtide
