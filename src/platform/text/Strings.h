#pragma once

// Texts are UTF-8. Case and white space mean those of ASCII, whatever the locale.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Namespaces.h"

namespace Platform {

std::string_view Trim(std::string_view text);
/// Empty, or nothing but white space.
inline bool IsBlank(std::string_view text) { return Trim(text).empty(); }
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Keeps empty pieces, so there is always one more than there are separators.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
inline std::vector<std::string> Split(std::string_view text, char separator) { return Split(text, {&separator, 1}); }
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view what, std::string_view with);
/// The text itself while it has at most `longest` bytes; else its start within them, with no character cut in two,
/// followed by how many bytes were left out.
std::string Shortened(std::string_view text, std::size_t longest);

/// What is not valid in the source becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);
/// One code point for each character; what is not UTF-8 becomes U+FFFD.
std::u32string ToUtf32(std::string_view text);

}  // namespace Platform
