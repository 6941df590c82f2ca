#pragma once

// What handlers need to turn wire values into the game's own.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Nio {

/// A field that the handler cannot do without. Its absence throws, which the net client logs, and no sync is sent.
template <class T>
const T& Required(const std::optional<T>& field, std::string_view name) {
  if (!field) throw std::invalid_argument("The message lacks " + std::string(name));
  return *field;
}

template <class From, class Converter>
auto ConvertAll(const std::vector<From>& values, const Converter& convert) {
  std::vector<std::invoke_result_t<Converter, const From&>> converted;
  converted.reserve(values.size());
  for (const From& value : values) converted.push_back(convert(value));
  return converted;
}

/// Absent stays absent.
template <class From, class Converter>
auto ConvertAll(const std::optional<std::vector<From>>& values, const Converter& convert) {
  return values ? std::optional(ConvertAll(*values, convert)) : std::nullopt;
}

/// Widens numbers, or takes them as an enum's values. Takes a list or an optional one.
template <class To, class Values>
auto CastAll(const Values& values) {
  return ConvertAll(values, [](auto value) { return static_cast<To>(value); });
}

}  // namespace Nio
