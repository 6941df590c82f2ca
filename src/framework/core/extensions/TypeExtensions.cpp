/*
 * Splits a type's facets into classes and interfaces by name, and lists the two groups in either
 * order.
 */
#include "framework/core/extensions/TypeExtensions.h"

#include <algorithm>
#include <cctype>

namespace CV::Framework::Core::Extensions::TypeExtensions {
namespace {

enum class Kind { Class, Interface };

// Keeps the order of the facets and takes a type that turns up twice, as through two bases, only
// the first time.
void AppendEach(Kind kind, const std::vector<Facet>& facets, std::vector<Facet>& walk) {
  for (const Facet& facet : facets) {
    const bool isOfKind = IsInterface(facet.Type) == (kind == Kind::Interface);
    if (isOfKind && std::ranges::find(walk, facet.Type, &Facet::Type) == walk.end()) walk.push_back(facet);
  }
}

}  // namespace

bool IsInterface(TypeId type) {
  const std::string_view name = type.Name();
  // IAudioSignal passes with I, A, u; Item fails at its t, and a name of two letters is too short.
  return name.size() > 2 && name[0] == 'I' && std::isupper(name[1]) && std::islower(name[2]);
}

std::vector<Facet> GetTypes(const std::vector<Facet>& facets, bool includeInterfaces) {
  std::vector<Facet> walk;
  if (includeInterfaces) AppendEach(Kind::Interface, facets, walk);
  AppendEach(Kind::Class, facets, walk);
  return walk;
}

std::vector<Facet> GetTypesOrdered(const std::vector<Facet>& facets, bool includeInterfaces) {
  std::vector<Facet> walk;
  AppendEach(Kind::Class, facets, walk);
  if (includeInterfaces) AppendEach(Kind::Interface, facets, walk);
  return walk;
}

}  // namespace CV::Framework::Core::Extensions::TypeExtensions
