#pragma once

#include "platform/container/Container.h"

namespace CV::Framework::Login {

/// Binds the handlers of the messages with which a player signs in to the game server, and out.
void BindLoginHandlers(Platform::Container& container);

}  // namespace CV::Framework::Login
