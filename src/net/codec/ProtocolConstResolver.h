#pragma once

// Finds the name of one of the protocol's constants by its value.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace CV::Framework::Core::ProtocolConstResolver {

std::optional<std::string_view> GetConstName(std::string_view prefix, std::int64_t value, std::size_t width);

/// The first constant that begins with the prefix and has this value and this width.
template <std::signed_integral Number>
std::optional<std::string_view> GetConstName(std::string_view prefix, Number value) {
  return GetConstName(prefix, value, sizeof(Number));
}

}  // namespace CV::Framework::Core::ProtocolConstResolver
