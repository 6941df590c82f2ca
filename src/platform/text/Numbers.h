#pragma once

#include <charconv>
#include <optional>

#include "platform/text/Strings.h"

namespace Platform {

/// The whole text as a decimal number of that type, whatever the locale. White space around it and a plus sign are
/// allowed; a value that does not fit is not.
template <class Number>
std::optional<Number> TryParse(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace Platform
