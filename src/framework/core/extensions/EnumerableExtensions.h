#pragma once

// Searches that give a position or a copy, where an iterator would be in the way.

#include <optional>
#include <ranges>

#include "framework/core/Namespaces.h"

namespace CV::Framework::Core::Extensions {

/// The position of the first element that matches, or -1.
template <std::ranges::input_range Sequence, class Predicate>
int FindIndexOf(Sequence&& sequence, const Predicate& matches) {
  for (int index = 0; const auto& element : sequence) {
    if (matches(element)) return index;
    ++index;
  }
  return -1;
}

template <std::ranges::input_range Sequence, class Predicate>
std::optional<std::ranges::range_value_t<Sequence>> TryFirst(Sequence&& sequence, const Predicate& matches) {
  for (const auto& element : sequence) {
    if (matches(element)) return element;
  }
  return std::nullopt;
}

/// The first of a sequence of pointers that matches, or null.
template <std::ranges::input_range Sequence, class Predicate>
std::ranges::range_value_t<Sequence> FirstOrNull(Sequence&& sequence, const Predicate& matches) {
  return TryFirst(sequence, matches).value_or(nullptr);
}

}  // namespace CV::Framework::Core::Extensions
