#pragma once

#include <optional>

#include <fmt/format.h>

/// An optional prints as its value, and as nothing when it has none.
template <class T>
struct fmt::formatter<std::optional<T>> : fmt::formatter<T> {
  auto format(const std::optional<T>& value, fmt::format_context& context) const {
    return value ? fmt::formatter<T>::format(*value, context) : context.out();
  }
};
