#pragma once

// What becomes of a client that is too old for the server.

#include <string_view>

#include "platform/core/Lifetime.h"
#include "platform/core/Namespaces.h"

namespace CV::Framework::Login {

/// Versions have two to four numbers. No minimum is always met, as is one that cannot be read.
bool MeetsRequiredMinClientVersion(std::string_view version, std::string_view minVersion);

/// Its one button leads to the store, and then it opens again: there is no way past it.
void ShowUpdateRequiredDialog(Lifetime owner);

}  // namespace CV::Framework::Login
