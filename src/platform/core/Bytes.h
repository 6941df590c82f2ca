/*
 * Converts between text and raw bytes one for one, with no decoding or validation.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Namespaces.h"

namespace Platform {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// The view borrows the text's memory and must not outlive it; ToBytes copies.
inline ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }
inline std::string ToText(ByteView bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace Platform
