/*
 * Converts bytes to and from percent escapes and plain hex. Both decoders read their digit pairs
 * through LeadingHexByte, but a bad pair is kept as text in a percent-encoded string and makes
 * FromHex fail as a whole.
 */
#include "platform/text/Encoding.h"

#include <charconv>

#include <fmt/format.h>

namespace Platform {
namespace {

std::optional<std::uint8_t> LeadingHexByte(std::string_view text) {
  std::uint8_t byte = 0;
  // Both digits must be consumed: "4g" stops after the 4 and gives nothing.
  if (text.size() < 2 || std::from_chars(text.data(), text.data() + 2, byte, 16).ptr != text.data() + 2)
    return std::nullopt;
  return byte;
}

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text)
    encoded += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<std::uint8_t>(c));
  return encoded;
}

std::string PercentDecode(std::string_view text) {
  std::string decoded;
  while (!text.empty()) {
    // Each escape is decoded once, so "%2B" gives a plus and not a blank.
    const auto escaped = text.front() == '%' ? LeadingHexByte(text.substr(1)) : std::nullopt;
    decoded += escaped ? static_cast<char>(*escaped) : text.front() == '+' ? ' ' : text.front();
    text.remove_prefix(escaped ? 3 : 1);
  }
  return decoded;
}

std::string ToHex(ByteView bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

std::optional<Bytes> FromHex(std::string_view text) {
  Bytes bytes;
  while (!text.empty()) {
    if (text.front() == ' ') {
      text.remove_prefix(1);
      continue;
    }
    // A blank inside a pair, as in "a b", or a single digit at the end fails here. Empty text
    // gives no bytes, but still a result.
    const auto byte = LeadingHexByte(text);
    if (!byte) return std::nullopt;
    bytes.push_back(*byte);
    text.remove_prefix(2);
  }
  return bytes;
}

}  // namespace Platform
