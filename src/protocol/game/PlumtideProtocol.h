#pragma once

// The ids of the game's own commands: from 400 to the client, from 500 to the server.

#include "net/codec/Protocol.h"

namespace Nio::PlumtideProtocol {

#define COMMAND(name, id) inline constexpr std::int16_t name = id;
#include "protocol/game/PlumtideCommands.inc"
#undef COMMAND

/// Every command id with its name.
std::span<const CommandName> consts();

}  // namespace Nio::PlumtideProtocol
