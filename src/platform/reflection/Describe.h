#pragma once

// The one declaration from which a type's bases, members and enumerator names are known at run time.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <boost/describe.hpp>
#include <fmt/format.h>

#include "platform/core/Namespaces.h"

/// Inside a class: `DESCRIBE(Gift, (Record), (Id, Sender))` names its direct bases and its public members.
#define DESCRIBE(Type, Bases, Members) BOOST_DESCRIBE_CLASS(Type, Bases, Members, (), ())

/// Inside a class whose members need no names: `DESCRIBE_BASES(GiftService, IGiftService, IClearable)`.
#define DESCRIBE_BASES(Type, ...) DESCRIBE(Type, (__VA_ARGS__), ())

/// After an enum, in its namespace: `DESCRIBE_ENUM(Rarity, Common, Rare)`. Takes about 50 names at most.
#define DESCRIBE_ENUM(Type, ...) BOOST_DESCRIBE_ENUM(Type, __VA_ARGS__)

/// After an enum that is declared inside a class.
#define DESCRIBE_NESTED_ENUM(Type, ...) BOOST_DESCRIBE_NESTED_ENUM(Type, __VA_ARGS__)

namespace Platform {

template <class T>
concept Described = boost::describe::has_describe_bases<T>::value;

template <class T>
concept DescribedEnum = boost::describe::has_describe_enumerators<T>::value;

/// Calls `visit(static_cast<Base*>(object))` for each direct base. `object` may be null when only types matter.
template <class T, class Visitor>
void ForEachBase([[maybe_unused]] T* object, [[maybe_unused]] Visitor&& visit) {
  if constexpr (Described<T>) {
    [&]<template <class...> class List, class... Bases>(List<Bases...>) {
      (visit(static_cast<typename Bases::type*>(object)), ...);
    }(boost::describe::describe_bases<T, boost::describe::mod_any_access>{});
  }
}

/// Calls `visit(name, member)` for each described member, those of the bases first.
template <class T, class Visitor>
void ForEachMember([[maybe_unused]] T& record, [[maybe_unused]] Visitor&& visit) {
  using namespace boost::describe;
  if constexpr (Described<std::remove_const_t<T>>) {
    [&]<template <class...> class List, class... Members>(List<Members...>) {
      (visit(std::string_view(Members::name), record.*Members::pointer), ...);
    }(describe_members < std::remove_const_t<T>, mod_public | mod_inherited > {});
  }
}

template <class Enum>
struct Enumerator {
  Enum Value;
  std::string_view Name;
};

/// Every member of the enum, in declaration order.
template <DescribedEnum Enum>
inline constexpr auto Enumerators = []<template <class...> class List, class... Members>(List<Members...>) {
  return std::array<Enumerator<Enum>, sizeof...(Members)>{{{Members::value, Members::name}...}};
}(boost::describe::describe_enumerators<Enum>{});

/// The member's name, or the number for a value that is no member.
template <DescribedEnum Enum>
std::string EnumName(Enum value) {
  for (const auto& member : Enumerators<Enum>) {
    if (member.Value == value) return std::string(member.Name);
  }
  return std::to_string(static_cast<long long>(value));
}

template <DescribedEnum Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
  for (const auto& member : Enumerators<Enum>) {
    if (member.Name == name) return member.Value;
  }
  return std::nullopt;
}

template <DescribedEnum Enum>
constexpr bool IsEnumMember(Enum value) {
  for (const auto& member : Enumerators<Enum>) {
    if (member.Value == value) return true;
  }
  return false;
}

}  // namespace Platform

/// Described enums print as their names.
template <Platform::DescribedEnum Enum>
struct fmt::formatter<Enum> : fmt::formatter<fmt::string_view> {
  auto format(Enum value, fmt::format_context& context) const {
    return fmt::formatter<fmt::string_view>::format(Platform::EnumName(value), context);
  }
};
