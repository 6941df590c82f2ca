#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/container/Binding.h"
#include "platform/container/Inject.h"

namespace Platform {

struct ContainerLink;

struct ResolveError : std::logic_error {
  using std::logic_error::logic_error;
  ResolveError(TypeId contract, TypeId consumer);
};

/// Holds the services of the process, or of one scene, and hands them to `Inject` members.
///
/// A request goes to the nearest container that can serve it, and there to the latest binding, so a scene or a test
/// replaces a service by binding another. `Inject<Container>` gives the container itself.
class Container final : public Object {
 public:
  explicit Container(Container* parent = nullptr);
  ~Container() override;

  /// The nearest ancestor that still exists.
  Container* Parent() const;

  /// Binds one T, made from `args` at the first request, under itself and under all of its described bases.
  template <class T, class... Args>
  Binding& Bind(Args... args) {
    Binding& binding =
        Add<T>({Lifetime::Forever(), [args...](Container& container) { return container.Construct<T>(args...); }});
    binding._constructs = true;
    return binding;
  }

  /// Binds an object that exists already.
  template <class T>
  Binding& BindInstance(std::shared_ptr<T> instance) {
    Binding& binding = Add<T>(nullptr);
    binding._instance = std::move(instance);
    return binding;
  }

  /// Binds what `make(container)` returns at the first request.
  template <class T, class Function>
  Binding& BindFactory(Function make) {
    return Add<T>(
        {Lifetime::Forever(), [make](Container& container) -> std::shared_ptr<T> { return make(container); }});
  }

  /// Takes the contract from this container's bindings. Those who have resolved it keep their instance.
  template <class T>
  void Unbind() {
    Remove(TypeId::Of<T>());
  }

  /// Takes the bindings of the class T away, under every contract that they serve, while the container runs: their
  /// instance stops ticking, is disposed if it was started, and ends if the container made it.
  template <class T>
  void Drop() {
    Drop(TypeId::Of<T>());
  }

  template <class T>
  bool Has() const {
    return CanServe(TypeId::Of<T>(), {});
  }

  template <class T>
  std::shared_ptr<T> TryResolve() {
    return std::static_pointer_cast<T>(Find(TypeId::Of<T>(), {}).Instance);
  }

  template <class T>
  std::shared_ptr<T> Resolve() {
    auto instance = TryResolve<T>();
    if (!instance) throw ResolveError(TypeId::Of<T>(), {});
    return instance;
  }

  /// This container's instances in binding order, then its ancestors'.
  template <class T>
  std::vector<std::shared_ptr<T>> ResolveAll() {
    std::vector<std::shared_ptr<T>> all;
    for (const auto& instance : FindAll(TypeId::Of<T>(), {})) all.push_back(std::static_pointer_cast<T>(instance));
    return all;
  }

  /// Makes an injected object that is not bound. It belongs to the caller, and takes no lifecycle role.
  template <class T, class... Args>
  std::shared_ptr<T> Create(Args&&... args) {
    auto object = Construct<T>(std::forward<Args>(args)...);
    if constexpr (std::derived_from<T, Object>) RunHooks(*object);
    return object;
  }

  /// Lets the object's `Inject` members resolve from this container, afresh.
  void Link(Object& object);
  /// Links the object and calls its OnInjected.
  void InjectInto(Object& object);

  /// Creates the eager services and those with a lifecycle role, initialises them and begins to tick them.
  /// Calling it again does the same for what has been bound since.
  void Start();
  /// Disposes the services in reverse order, and ends the Lifetime of those that the container made.
  void Dispose();

  /// Makes every lazy service, and names each `Inject` member of a live object that nothing would serve.
  std::vector<std::string> FindMissingBindings();

 private:
  friend class Injection;

  struct Resolution {
    std::shared_ptr<void> Instance;
    bool IsTransient = false;
  };

  template <class T>
  Binding& Add(Binding::Factory factory) {
    return Add(TypeId::Of<T>(), &AddFacets<T>, std::move(factory));
  }

  template <class T, class... Args>
  std::shared_ptr<T> Construct(Args&&... args) {
    return Construction(NewSite(TypeId::Of<T>())).New<T>(std::forward<Args>(args)...);
  }

  Binding& Add(TypeId type, Binding::FacetSource facets, Binding::Factory factory);
  void Remove(TypeId contract);
  void Drop(TypeId type);
  std::shared_ptr<InjectionSite> NewSite(TypeId consumer);
  void Track(const std::shared_ptr<InjectionSite>& site);
  static void RunHooks(Object& object);

  Binding* OwnBindingFor(TypeId contract, TypeId consumer) const;
  bool CanServe(TypeId contract, TypeId consumer) const;
  Resolution Find(TypeId contract, TypeId consumer);
  std::vector<std::shared_ptr<void>> FindAll(TypeId contract, TypeId consumer);
  std::shared_ptr<void> InstanceAs(Binding& binding, TypeId contract);
  std::shared_ptr<void> InstanceOf(Binding& binding);
  void SubscribeTicks();

  std::shared_ptr<ContainerLink> _link;
  /// Owns nothing: it only gives `Inject<Container>` something that expires with the container.
  std::shared_ptr<void> _self;
  std::vector<std::unique_ptr<Binding>> _bindings;
  /// The started bindings, by execution order.
  std::vector<Binding*> _running;
  std::vector<std::weak_ptr<InjectionSite>> _sites;
  Scope _ticking{this};
};

}  // namespace Platform
