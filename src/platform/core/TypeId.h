#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "platform/core/Namespaces.h"

namespace Platform {

/// Identifies a type at run time. Unlike `typeid`, it also works for a type that is only forward-declared.
class TypeId {
 public:
  constexpr TypeId() = default;

  template <class T>
  static constexpr TypeId Of() {
    return TypeId(&Signature<std::remove_cv_t<T>>);
  }

  /// The name with its namespaces, such as "Plumtide::Engine::SceneLoader".
  std::string_view FullName() const;
  /// The name without its namespaces.
  std::string_view Name() const;

  constexpr explicit operator bool() const { return _signature != nullptr; }
  constexpr bool operator==(const TypeId&) const = default;
  bool operator<(const TypeId& other) const { return std::less<>()(_signature, other._signature); }
  std::size_t Hash() const { return std::hash<const void*>()(static_cast<const void*>(_signature)); }

 private:
  template <class T>
  static constexpr const char* SignatureOf() {
    return __PRETTY_FUNCTION__;
  }
  template <class T>
  static constexpr const char* Signature = SignatureOf<T>();

  constexpr explicit TypeId(const char* const* signature) : _signature(signature) {}

  const char* const* _signature = nullptr;
};

}  // namespace Platform

template <>
struct std::hash<Platform::TypeId> {
  std::size_t operator()(Platform::TypeId type) const { return type.Hash(); }
};
