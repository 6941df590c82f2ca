#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/core/Bytes.h"

namespace Testing {

/// Bytes as they are written down by hand: pairs of hex digits, any spacing, and ASCII text in single quotes.
inline Platform::Bytes Hex(std::string_view text) {
  Platform::Bytes bytes;
  bool isQuoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\'') {
      isQuoted = !isQuoted;
    } else if (isQuoted) {
      bytes.push_back(text[i]);
    } else if (text[i] != ' ') {
      bytes.push_back(std::stoi(std::string(text.substr(i++, 2)), nullptr, 16));
    }
  }
  return bytes;
}

/// A frame around a version byte and a body, for bodies that are too long to count by hand.
inline Platform::Bytes HexFrame(int id, std::string_view body) {
  return Hex(fmt::format("{:04X} {:08X} {}", id, Hex(body).size(), body));
}

}  // namespace Testing
