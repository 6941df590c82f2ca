#pragma once

#include <vector>

#include <tsl/ordered_map.h>

#include "platform/core/Namespaces.h"

namespace Platform {

/// A hash map that is walked in insertion order. Its iterators are read-only: write through `it.value()` or `[]`.
/// Inserting and erasing move the entries, as in a vector.
template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value, std::hash<Key>, std::equal_to<Key>,
                                    std::allocator<std::pair<Key, Value>>, std::vector<std::pair<Key, Value>>>;

/// The value stored under `key` in any map, or null.
template <class Map, class Key>
auto* Find(Map& map, const Key& key) {
  const auto found = map.find(key);
  if constexpr (requires { found.key(); }) {
    auto entry = found;
    return found == map.end() ? nullptr : &entry.value();
  } else {
    return found == map.end() ? nullptr : &found->second;
  }
}

}  // namespace Platform
