#pragma once

#include <string>
#include <typeinfo>

#include "platform/core/Namespaces.h"

namespace Platform {

/// The type's name without its namespaces.
std::string TypeName(const std::type_info& type);

/// The name with its namespaces, joined by dots: "CV.Framework.Ads.Gate".
std::string DottedTypeName(const std::type_info& type);

/// The name of the class that the object really is of.
template <class T>
std::string TypeNameOf(const T& object) {
  return TypeName(typeid(object));
}

}  // namespace Platform
