#pragma once

#include <optional>
#include <string>

#include "platform/core/Namespaces.h"

namespace Platform::Resolver {

/// The numeric address of a host: its first IPv4 address, else its first IPv6 address. A numeric address needs no
/// lookup; a name blocks until the system has answered. Throws `std::runtime_error` when the lookup fails.
std::optional<std::string> AddressOf(const std::string& host);

}  // namespace Platform::Resolver
