#pragma once

#include <any>
#include <string_view>

#include "framework/core/Namespaces.h"
#include "platform/core/TypeId.h"
#include "platform/reactive/ReactiveProperty.h"

namespace CV::Framework::Core::ConfigParser {

/// How a member of a config is marked.
struct BaseConfigAttribute {
  /// The key that feeds the member, matched exactly.
  std::string_view Name;
  /// The key is a prefix, and each key of it and a number gives one entry of the member.
  bool AggregateByPrefix = false;
};

/// One marked member of one config object, with the value that it has in a fresh one.
class PropertyInfo {
 public:
  template <class T>
  PropertyInfo(BaseConfigAttribute attribute, T& member)
      : Attribute(attribute), Type(TypeId::Of<T>()), Default(member), _member(&member) {}

  template <class T>
  PropertyInfo(BaseConfigAttribute attribute, ReactiveProperty<T>& member)
      : Attribute(attribute), Type(TypeId::Of<ReactiveProperty<T>>()), Default(*member), _member(&member) {}

  /// Null if the member is of another type.
  template <class T>
  T* As() const {
    return Type == TypeId::Of<T>() ? static_cast<T*>(_member) : nullptr;
  }

  BaseConfigAttribute Attribute;
  TypeId Type;
  std::any Default;

 private:
  void* _member;
};

}  // namespace CV::Framework::Core::ConfigParser
