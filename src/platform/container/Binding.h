#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "platform/container/Lifecycle.h"
#include "platform/core/Callback.h"
#include "platform/core/TypeId.h"
#include "platform/reflection/Describe.h"

namespace Platform {

/// One of the types under which an instance can be reached, and its address as that type.
struct Facet {
  TypeId Type;
  void* Address = nullptr;
};

template <class T>
void AddDescribedFacets(T* instance, std::vector<Facet>& facets) {
  facets.push_back({TypeId::Of<T>(), instance});
  ForEachBase(instance, [&](auto* base) { AddDescribedFacets(base, facets); });
}

template <class Role, class T>
void AddRoleFacet([[maybe_unused]] T* instance, [[maybe_unused]] std::vector<Facet>& facets) {
  if constexpr (std::is_base_of_v<Role, T>) facets.push_back({TypeId::Of<Role>(), static_cast<Role*>(instance)});
}

/// The class itself, its described bases at any depth, and its lifecycle roles. `instance` may be null.
template <class T>
void AddFacets(void* instance, std::vector<Facet>& facets) {
  T* typed = static_cast<T*>(instance);
  AddDescribedFacets(typed, facets);
  AddRoleFacet<Object>(typed, facets);
  AddRoleFacet<IInitializable>(typed, facets);
  AddRoleFacet<IFixedTickable>(typed, facets);
  AddRoleFacet<ITickable>(typed, facets);
  AddRoleFacet<ILateTickable>(typed, facets);
  AddRoleFacet<IDisposable>(typed, facets);
}

/// One row of a container: a class, the contracts that it serves, and how its instance comes about.
class Binding {
 public:
  using Factory = Callback<std::shared_ptr<void>(Container&)>;
  using FacetSource = void (*)(void* instance, std::vector<Facet>& facets);

  Binding(TypeId type, FacetSource facets, Factory factory);

  /// Created when the container starts, not at the first request.
  Binding& NonLazy();
  /// A new instance for each request, held by whoever asked. It takes no lifecycle role.
  Binding& Transient();
  /// Lower orders are initialised and ticked first, and disposed last. Equal ones keep the binding order.
  Binding& ExecutionOrder(int order);

  /// Reachable under these contracts alone. Lifecycle roles count only if they are listed.
  template <class... Contracts>
  Binding& Only() {
    return Restrict({TypeId::Of<Contracts>()...});
  }

  /// Visible only to an object that is built as a `Consumer`, to which it is preferred over any other binding.
  template <class Consumer>
  Binding& OnlyInto() {
    _onlyInto = TypeId::Of<Consumer>();
    return *this;
  }

 private:
  friend class Container;

  Binding& Restrict(std::vector<TypeId> contracts);
  bool Serves(TypeId contract) const;
  void* AddressAs(TypeId contract, void* instance) const;

  template <class Role>
  Role* As() const {
    const TypeId role = TypeId::Of<Role>();
    return _instance && Serves(role) ? static_cast<Role*>(AddressAs(role, _instance.get())) : nullptr;
  }

  TypeId _type;
  FacetSource _facets;
  Factory _factory;
  std::vector<TypeId> _contracts;
  TypeId _onlyInto;
  std::shared_ptr<void> _instance;
  int _order = 0;
  bool _eager = false;
  bool _transient = false;
  bool _constructs = false;
  bool _constructing = false;
  bool _started = false;
};

}  // namespace Platform
