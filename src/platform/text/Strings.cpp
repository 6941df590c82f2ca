/*
 * Text helpers that work on UTF-8 bytes, and conversions to and from UTF-16 and UTF-32. The
 * conversions go through single code points, and malformed input turns into U+FFFD instead of
 * failing. Replace is built from Split and Join, so it inherits how they treat empty separators
 * and empty pieces.
 */
#include "platform/text/Strings.h"

#include <algorithm>
#include <bit>

namespace Platform {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t FirstHighSurrogate = 0xD800;
constexpr char32_t FirstLowSurrogate = 0xDC00;
constexpr char32_t FirstPairedCodePoint = 0x10000;

// Only ASCII letters change, whatever the locale, so the bytes of longer UTF-8 characters stay
// intact.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsSurrogate(char32_t point) { return point >= FirstHighSurrogate && point <= 0xDFFF; }

// Takes at least one byte, so loops that call it until the text is empty come to an end. The text
// must not be empty.
char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length of the sequence: none for ASCII, 2 to 4 for longer ones.
  // A single one marks a continuation byte, which cannot start a character.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return Replacement;

  char32_t point = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence is not consumed: E2 82 41 gives U+FFFD and then "A".
    if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
    point = point << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // A code point written with more bytes than it needs is refused, so C0 80 does not become a zero
  // character.
  const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : FirstPairedCodePoint;
  return point < smallest || point > 0x10FFFF || IsSurrogate(point) ? Replacement : point;
}

void AppendCodePoint(std::string& text, char32_t point) {
  if (point < 0x80) return text.push_back(static_cast<char>(point));
  const int following = point < 0x800 ? 1 : point < FirstPairedCodePoint ? 2 : 3;
  // The shift puts the length mark in the low byte: C0, E0 or F0 for 1, 2 or 3 following bytes.
  // U+20AC has two and becomes E2 82 AC.
  text.push_back(static_cast<char>(0xFF80 >> following | point >> (6 * following)));
  for (int i = following - 1; i >= 0; --i) text.push_back(static_cast<char>(0x80 | (point >> (6 * i) & 0x3F)));
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view space = " \t\n\v\f\r";
  text.remove_prefix(std::min(text.find_first_not_of(space), text.size()));
  // For text of white space only, npos + 1 wraps to 0 and the result is empty.
  return text.substr(0, text.find_last_not_of(space) + 1);
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Lower);
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Upper);
  return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at 0 for ever, so it leaves the text in one piece. Empty
  // pieces are kept: "a,,b" gives three.
  for (std::size_t at; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so a later piece equal to the first still gets its
    // separator.
    if (&piece != &pieces.front()) text += separator;
    text += piece;
  }
  return text;
}

std::string Replace(std::string_view text, std::string_view what, std::string_view with) {
  return Join(Split(text, what), with);
}

std::string Shortened(std::string_view text, std::size_t longest) {
  if (text.size() <= longest) return std::string(text);
  // Steps back to the start of a character, so that none is cut in half. With "aé" and a limit of
  // 2, only "a" stays and 2 more bytes are reported. The note comes on top of the limit.
  std::size_t end = longest;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return std::string(text.substr(0, end)) + "... (" + std::to_string(text.size() - end) + " more bytes)";
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  units.reserve(text.size());
  while (!text.empty()) {
    char32_t point = TakeCodePoint(text);
    if (point >= FirstPairedCodePoint) {
      // U+1F600 becomes D83D DE00. The low half needs no subtraction, since the low ten bits of
      // 0x10000 are zero.
      units.push_back(static_cast<char16_t>(FirstHighSurrogate + ((point - FirstPairedCodePoint) >> 10)));
      point = FirstLowSurrogate + (point & 0x3FF);
    }
    units.push_back(static_cast<char16_t>(point));
  }
  return units;
}

std::u32string ToUtf32(std::string_view text) {
  std::u32string points;
  while (!text.empty()) points.push_back(TakeCodePoint(text));
  return points;
}

std::string FromUtf16(std::u16string_view units) {
  std::string text;
  text.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t point = units[i];
    const bool paired =
        (point & 0xFC00) == FirstHighSurrogate && i + 1 < units.size() && (units[i + 1] & 0xFC00) == FirstLowSurrogate;
    // Moves past the low half too, so it is not read again as a lone surrogate.
    if (paired) point = FirstPairedCodePoint + ((point & 0x3FF) << 10 | (units[++i] & 0x3FF));
    AppendCodePoint(text, IsSurrogate(point) ? Replacement : point);
  }
  return text;
}

}  // namespace Platform
