/*
 * Records which contracts a class serves and finds an instance's address under each. Both come
 * from one facet function, called with null for the types alone.
 */
#include "platform/container/Binding.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace Platform {

Binding::Binding(TypeId type, FacetSource facets, Factory factory)
    : _type(type), _facets(facets), _factory(std::move(factory)) {
  std::vector<Facet> all;
  _facets(nullptr, all);
  for (const Facet& facet : all) _contracts.push_back(facet.Type);
}

Binding& Binding::NonLazy() {
  _eager = true;
  return *this;
}

Binding& Binding::Transient() {
  _transient = true;
  return *this;
}

Binding& Binding::ExecutionOrder(int order) {
  _order = order;
  return *this;
}

// All contracts are checked before the list is replaced, so a throw leaves it as it was, and a
// second call can only narrow it.
Binding& Binding::Restrict(std::vector<TypeId> contracts) {
  for (const TypeId contract : contracts) {
    if (!Serves(contract)) {
      throw std::logic_error(fmt::format("{} does not describe the base {}", _type.FullName(), contract.FullName()));
    }
  }
  _contracts = std::move(contracts);
  return *this;
}

bool Binding::Serves(TypeId contract) const { return std::ranges::find(_contracts, contract) != _contracts.end(); }

// A base may lie at another address than the whole object, so a void pointer needs this lookup
// before it is cast.
void* Binding::AddressAs(TypeId contract, void* instance) const {
  std::vector<Facet> all;
  _facets(instance, all);
  const auto facet = std::ranges::find(all, contract, &Facet::Type);
  return facet == all.end() ? nullptr : facet->Address;
}

}  // namespace Platform
