/*
 * Tells players from characters; zero is unknown, which a value-initialised field holds.
 */
#pragma once

#include "platform/reflection/Describe.h"

namespace Nio {

enum class FriendType { unknown, player, npc };
DESCRIBE_ENUM(FriendType, unknown, player, npc)

}  // namespace Nio
