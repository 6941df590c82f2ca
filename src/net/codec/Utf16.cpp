#include "net/codec/Utf16.h"

#include <array>
#include <bit>

namespace Nio {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t FirstHighSurrogate = 0xD800;
constexpr char32_t FirstLowSurrogate = 0xDC00;
constexpr char32_t FirstSupplementary = 0x10000;
constexpr char32_t LastCodePoint = 0x10FFFF;

bool IsHighSurrogate(char32_t code) { return (code & ~0x3FFu) == FirstHighSurrogate; }
bool IsLowSurrogate(char32_t code) { return (code & ~0x3FFu) == FirstLowSurrogate; }
bool IsSurrogate(char32_t code) { return IsHighSurrogate(code) || IsLowSurrogate(code); }

char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return Replacement;

  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  constexpr std::array<char32_t, 5> SmallestOfLength{0, 0, 0x80, 0x800, FirstSupplementary};
  return code < SmallestOfLength[length] || code > LastCodePoint || IsSurrogate(code) ? Replacement : code;
}

char32_t TakeCodePoint(std::u16string_view& units) {
  const char32_t first = units.front();
  units.remove_prefix(1);
  if (!IsSurrogate(first)) return first;
  if (IsLowSurrogate(first) || units.empty() || !IsLowSurrogate(units.front())) return Replacement;

  const char32_t second = units.front();
  units.remove_prefix(1);
  return FirstSupplementary + ((first - FirstHighSurrogate) << 10 | (second - FirstLowSurrogate));
}

void Append(std::string& text, char32_t code) {
  if (code < 0x80) {
    text += static_cast<char>(code);
    return;
  }
  const int trailing = code < 0x800 ? 1 : code < FirstSupplementary ? 2 : 3;
  text += static_cast<char>(0xFF80 >> trailing | code >> 6 * trailing);
  for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

void Append(std::u16string& units, char32_t code) {
  if (code < FirstSupplementary) {
    units += static_cast<char16_t>(code);
    return;
  }
  units += static_cast<char16_t>(FirstHighSurrogate + ((code - FirstSupplementary) >> 10));
  units += static_cast<char16_t>(FirstLowSurrogate + (code & 0x3FF));
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  units.reserve(text.size());
  while (!text.empty()) Append(units, TakeCodePoint(text));
  return units;
}

std::string ToUtf8(std::u16string_view units) {
  std::string text;
  text.reserve(units.size());
  while (!units.empty()) Append(text, TakeCodePoint(units));
  return text;
}

}  // namespace Nio
