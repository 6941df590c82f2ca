#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Namespaces.h"

namespace Plumtide::Engine::Utils::NumberUtils {

/// How every amount is shown: "-1 234 567".
std::string ToFormattedString(std::int64_t number);

/// A rank in the player's language: "1st", "12th". Numbers below 1 get no suffix.
std::string AddOrdinal(int number);

/// The index wrapped into 0 to `m` - 1, also from below. With an `m` of 0 it stays as it is.
constexpr int IntRepeat(int x, int m) { return m == 0 ? x : (x % m + m) % m; }

}  // namespace Plumtide::Engine::Utils::NumberUtils
