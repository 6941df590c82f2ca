#pragma once

#include "platform/reflection/Describe.h"

namespace Plumtide::Scenes::Game::Domain {

/// A false daub is one on a number that has not been drawn. It counts for no pattern.
enum class DaubState { Undaubed = 0, Daubed = 1, FalseDaub = -1 };
DESCRIBE_ENUM(DaubState, Undaubed, Daubed, FalseDaub)

}  // namespace Plumtide::Scenes::Game::Domain
