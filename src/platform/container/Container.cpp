/*
 * Creates services on request, shares them, and runs their lifecycle. A request picks a binding
 * here or in an ancestor, InstanceOf makes or reuses its instance, and InstanceAs converts that to
 * the requested type. Start creates the services that must run, sorts them, subscribes their ticks
 * and initialises them; Dispose goes through them backwards. Injection sites hold the container's
 * link rather than the container, so the link can outlive it.
 */
#include "platform/container/Container.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "platform/container/InjectionSite.h"
#include "platform/core/EngineLog.h"
#include "platform/core/FrameLoop.h"

namespace Platform {
namespace {

constexpr std::array Roles{TypeId::Of<IInitializable>(), TypeId::Of<IFixedTickable>(), TypeId::Of<ITickable>(),
                           TypeId::Of<ILateTickable>(), TypeId::Of<IDisposable>()};

}  // namespace

ResolveError::ResolveError(TypeId contract, TypeId consumer)
    : std::logic_error(consumer ? fmt::format("{} needs {}, which is not bound", consumer.Name(), contract.FullName())
                                : fmt::format("{} is not bound", contract.FullName())) {}

// The pointer in _self owns a dummy char but points at this container, so weak pointers to it
// expire with the container, and holding it does not keep the container alive.
Container::Container(Container* parent)
    : _link(std::make_shared<ContainerLink>(this, parent != nullptr ? parent->_link : nullptr)),
      _self(std::make_shared<char>(), this) {}

Container::~Container() {
  Dispose();
  // The link may still be shared by sites and child containers, so its target is cleared before
  // the services go. Bindings are then released from the newest to the oldest.
  _link->Target = nullptr;
  while (!_bindings.empty()) _bindings.pop_back();
}

Binding& Container::Add(TypeId type, Binding::FacetSource facets, Binding::Factory factory) {
  return *_bindings.emplace_back(std::make_unique<Binding>(type, facets, std::move(factory)));
}

void Container::Remove(TypeId contract) {
  for (const auto& binding : _bindings) std::erase(binding->_contracts, contract);
}

// The emptied binding stays in the list, which keeps indices and references valid for loops that
// are under way, and keeps its instance alive until the container is destroyed.
void Container::Drop(TypeId type) {
  for (const auto& binding : _bindings) {
    if (binding->_type != type || binding->_contracts.empty()) continue;
    if (std::erase(_running, binding.get()) > 0) {
      SubscribeTicks();
      if (auto* service = binding->As<IDisposable>()) service->Dispose();
    }
    // This comes after the disposal because As finds a role only while the binding serves it.
    // AddressAs below does not look at the contracts, so it still works.
    binding->_contracts.clear();
    if (!binding->_constructs || !binding->_instance) continue;
    if (void* object = binding->AddressAs(TypeId::Of<Object>(), binding->_instance.get())) {
      static_cast<Object*>(object)->EndLifetime();
    }
  }
}

std::shared_ptr<InjectionSite> Container::NewSite(TypeId consumer) {
  auto site = std::make_shared<InjectionSite>(_link, consumer);
  Track(site);
  return site;
}

void Container::Track(const std::shared_ptr<InjectionSite>& site) {
  // Expired sites are swept only when the next push would have to grow the vector. With 8 entries
  // in a capacity of 8, of which 5 have expired, 3 stay and the new one is the fourth.
  if (_sites.size() == _sites.capacity()) std::erase_if(_sites, [](const auto& known) { return known.expired(); });
  _sites.push_back(site);
}

void Container::RunHooks(Object& object) {
  object.OnCreated();
  object.OnInjected();
}

void Container::Link(Object& object) {
  if (const auto& site = object._site) {
    site->Source = _link;
    ++site->Generation;
    Track(site);
  }
}

void Container::InjectInto(Object& object) {
  Link(object);
  object.OnInjected();
}

Container* Container::Parent() const { return _link->Parent ? _link->Parent->Nearest() : nullptr; }

// Walks from the newest binding to the oldest. Given A for consumer X only, then B and C for
// anyone, X gets A although it is the oldest, and others get C.
Binding* Container::OwnBindingFor(TypeId contract, TypeId consumer) const {
  Binding* latest = nullptr;
  for (const auto& binding : _bindings | std::views::reverse) {
    if (!binding->Serves(contract)) continue;
    if (binding->_onlyInto && binding->_onlyInto == consumer) return binding.get();
    if (!binding->_onlyInto && latest == nullptr) latest = binding.get();
  }
  return latest;
}

bool Container::CanServe(TypeId contract, TypeId consumer) const {
  if (contract == TypeId::Of<Container>() || OwnBindingFor(contract, consumer) != nullptr) return true;
  return Parent() != nullptr && Parent()->CanServe(contract, consumer);
}

// The nearest binding decides: if its factory returned null, the result is null and no ancestor is
// asked.
Container::Resolution Container::Find(TypeId contract, TypeId consumer) {
  if (contract == TypeId::Of<Container>()) return {_self};
  if (Binding* binding = OwnBindingFor(contract, consumer))
    return {InstanceAs(*binding, contract), binding->_transient};
  return Parent() != nullptr ? Parent()->Find(contract, consumer) : Resolution();
}

std::vector<std::shared_ptr<void>> Container::FindAll(TypeId contract, TypeId consumer) {
  std::vector<std::shared_ptr<void>> all;
  for (Container* container = this; container != nullptr; container = container->Parent()) {
    // By index, here and below: a constructor may bind more.
    for (std::size_t i = 0; i < container->_bindings.size(); ++i) {
      Binding& binding = *container->_bindings[i];
      if (!binding.Serves(contract) || (binding._onlyInto && binding._onlyInto != consumer)) continue;
      if (auto instance = container->InstanceAs(binding, contract)) all.push_back(std::move(instance));
    }
  }
  return all;
}

std::shared_ptr<void> Container::InstanceAs(Binding& binding, TypeId contract) {
  const auto instance = InstanceOf(binding);
  // The result shares ownership of the whole instance but points at its part for the contract, so
  // that the static casts in the header are valid.
  return instance ? std::shared_ptr<void>(instance, binding.AddressAs(contract, instance.get())) : nullptr;
}

std::shared_ptr<void> Container::InstanceOf(Binding& binding) {
  if (binding._instance) return binding._instance;
  // A flag that is already set means that the factory, directly or through other services, has
  // asked for its own binding, which would otherwise recurse without end.
  if (std::exchange(binding._constructing, true)) {
    throw ResolveError(fmt::format("{} is needed by its own constructor: use OnCreated", binding._type.FullName()));
  }
  std::shared_ptr<void> instance;
  try {
    instance = binding._factory(*this);
  } catch (...) {
    // Cleared on failure too, so that a later request tries again and does not report a false
    // cycle.
    binding._constructing = false;
    throw;
  }
  binding._constructing = false;

  // Stored before the hooks run, so that they can reach services which inject this one.
  if (!binding._transient) binding._instance = instance;
  if (binding._constructs) {
    if (void* object = binding.AddressAs(TypeId::Of<Object>(), instance.get())) RunHooks(*static_cast<Object*>(object));
  }
  return instance;
}

// All new services are created before the first is initialised, so Initialize can count on its
// peers. Creation follows the binding order, initialisation the execution order: bindings with
// orders 5, 0, 0 are initialised second, third, first.
void Container::Start() {
  std::vector<Binding*> starting;
  for (std::size_t i = 0; i < _bindings.size(); ++i) {
    Binding& binding = *_bindings[i];
    const bool hasRole = std::ranges::any_of(Roles, [&](TypeId role) { return binding.Serves(role); });
    if (binding._started || binding._transient || !(binding._eager || hasRole)) continue;
    // Keeps a repeated Start from taking the binding again.
    binding._started = true;
    InstanceOf(binding);
    starting.push_back(&binding);
  }

  std::ranges::stable_sort(starting, {}, &Binding::_order);
  _running.insert(_running.end(), starting.begin(), starting.end());
  // Sorted again as a whole, because a new service with a low order has to tick before some that
  // already run.
  std::ranges::stable_sort(_running, {}, &Binding::_order);
  SubscribeTicks();

  for (const Binding* binding : starting) {
    if (auto* service = binding->As<IInitializable>()) service->Initialize();
  }
}

// Subscribes everything in _running anew, since a service that belongs in the middle cannot be
// appended. The callbacks hold raw pointers, which the bindings keep valid.
void Container::SubscribeTicks() {
  _ticking.Renew();
  for (const Binding* binding : _running) {
    if (auto* service = binding->As<IFixedTickable>()) {
      FrameLoop::On(Phase::FixedTick).Subscribe(_ticking, [service] { service->FixedTick(); });
    }
    if (auto* service = binding->As<ITickable>()) {
      FrameLoop::On(Phase::Update).Subscribe(_ticking, [service] { service->Tick(); });
    }
    if (auto* service = binding->As<ILateTickable>()) {
      FrameLoop::On(Phase::LateUpdate).Subscribe(_ticking, [service] { service->LateTick(); });
    }
  }
}

void Container::Dispose() {
  _ticking.End();
  // The list is emptied first, so that the destructor does not dispose services again after an
  // explicit Dispose.
  const auto running = std::exchange(_running, {});
  for (const Binding* binding : running | std::views::reverse) {
    try {
      if (auto* service = binding->As<IDisposable>()) service->Dispose();
    } catch (...) {
      // One failing service must not keep the others from being disposed.
      EngineLog::Exception(std::current_exception());
    }
  }
  for (const auto& binding : _bindings) {
    if (!binding->_constructs || !binding->_instance) continue;
    if (void* object = binding->AddressAs(TypeId::Of<Object>(), binding->_instance.get())) {
      static_cast<Object*>(object)->EndLifetime();
    }
  }
}

std::vector<std::string> Container::FindMissingBindings() {
  // Holds transient instances, which no binding keeps, until their sites have been checked below.
  std::vector<std::shared_ptr<void>> instances;
  for (std::size_t i = 0; i < _bindings.size(); ++i) instances.push_back(InstanceOf(*_bindings[i]));

  std::vector<std::string> missing;
  for (const auto& known : _sites) {
    const auto site = known.lock();
    // A site that was linked to another container since is not this one's to answer for.
    if (!site || site->Source != _link) continue;
    for (const TypeId contract : site->Required) {
      if (!CanServe(contract, site->Consumer)) missing.emplace_back(ResolveError(contract, site->Consumer).what());
    }
  }
  return missing;
}

}  // namespace Platform
