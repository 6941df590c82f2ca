#pragma once

// Small questions about values that may be absent.

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/Namespaces.h"
#include "platform/text/Strings.h"

namespace CV::Framework::Core::Extensions {

template <class List>
bool IsNullOrEmpty(const std::optional<List>& list) {
  return !list || list->empty();
}

inline std::optional<std::string> NullIfWhiteSpace(std::optional<std::string_view> text) {
  if (!text || IsBlank(*text)) return std::nullopt;
  return std::string(*text);
}

/// The value under the key, or a default one.
template <class Map>
Map::mapped_type GetOrDefault(const Map& map, const typename Map::key_type& key) {
  const auto found = map.find(key);
  return found != map.end() ? found->second : typename Map::mapped_type();
}

}  // namespace CV::Framework::Core::Extensions
