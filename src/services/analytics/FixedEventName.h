#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

namespace CV::Framework::Analytics {

/// An event's name as a template argument, so that a handler that only names its event is one line.
template <std::size_t N>
struct FixedEventName {
  // NOLINTNEXTLINE(google-explicit-constructor): written as a literal in the template argument.
  constexpr FixedEventName(const char (&text)[N]) { std::copy_n(text, N, Text); }
  std::string String() const { return {Text, N - 1}; }

  char Text[N]{};
};

}  // namespace CV::Framework::Analytics
