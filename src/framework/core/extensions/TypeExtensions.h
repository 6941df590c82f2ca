#pragma once

// Walks over a described type, its base classes and its interfaces. An interface is known by its name: an I before a
// capitalised word, as in IAudioSignal.

#include <vector>

#include "framework/core/Namespaces.h"
#include "platform/container/Binding.h"

namespace CV::Framework::Core::Extensions::TypeExtensions {

bool IsInterface(TypeId type);

/// The type and its bases at any depth, as the walks take them. `instance` may be null when only types matter.
template <class T>
std::vector<Facet> FacetsOf(T* instance = nullptr) {
  std::vector<Facet> facets;
  AddDescribedFacets(instance, facets);
  return facets;
}

/// Each interface once, then the class itself and its base classes from the nearest up.
std::vector<Facet> GetTypes(const std::vector<Facet>& facets, bool includeInterfaces);
/// The class itself and its base classes from the nearest up, then each interface once.
std::vector<Facet> GetTypesOrdered(const std::vector<Facet>& facets, bool includeInterfaces);

}  // namespace CV::Framework::Core::Extensions::TypeExtensions
