#pragma once

#include <functional>

#include "bootstrap/Options.h"

namespace Plumtide {

/// Sets the game up as the options say, opens its window and starts it; then `drive` runs it until it is to end. The
/// game's own drive is the main loop; a driver that plays it brings its own.
void Play(const Options& options, const std::function<void()>& drive);

}  // namespace Plumtide
