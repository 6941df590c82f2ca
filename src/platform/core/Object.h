#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "platform/core/Lifetime.h"

namespace Platform {

class Container;
struct InjectionSite;

/// The base of everything that owns subscriptions, tasks or timers: services, presenters, views, nodes.
///
/// Objects come from `Make` or from a container, and are held by `shared_ptr`. When the last holder lets go, the
/// Lifetime ends at once but the memory stays until the end of the frame, so a handler may drop the very object
/// that it runs in. Objects belong to the main thread.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  bool IsAlive() const { return _scope.IsAlive(); }
  /// Silences the object for good, although somebody may still hold it.
  void EndLifetime() { _scope.End(); }

 protected:
  /// Runs once the whole object is constructed: the place for what calls virtual hooks or `Share(this)`.
  virtual void OnCreated() {}
  /// Runs after a container has created the object (and after OnCreated), or has been injected into it.
  virtual void OnInjected() {}

 private:
  friend class Construction;
  friend class Container;
  friend class Lifetime;

  Scope _scope;
  std::shared_ptr<InjectionSite> _site;
};

/// Spans the construction of one object, so that its `Inject` members can find the site that they share.
class Construction {
 public:
  explicit Construction(std::shared_ptr<InjectionSite> site = nullptr);
  Construction(const Construction&) = delete;
  Construction& operator=(const Construction&) = delete;
  ~Construction();

  /// The site of the object being built; null while none is.
  static std::shared_ptr<InjectionSite> CurrentSite();

  /// Constructs a T without running its hooks.
  template <class T, class... Args>
  std::shared_ptr<T> New(Args&&... args) {
    if constexpr (std::derived_from<T, Object>) {
      T* object = new T(std::forward<Args>(args)...);
      return {Adopt(object), object};
    } else {
      return std::make_shared<T>(std::forward<Args>(args)...);
    }
  }

  static void Finish(Object& object) { object.OnCreated(); }

 private:
  std::shared_ptr<Object> Adopt(Object* object);

  Construction* _outer;
  std::shared_ptr<InjectionSite> _site;
};

/// Creates an object outside any container. Its `Inject` members work once a container is injected into it.
template <class T, class... Args>
std::shared_ptr<T> Make(Args&&... args) {
  auto object = Construction().New<T>(std::forward<Args>(args)...);
  if constexpr (std::derived_from<T, Object>) Construction::Finish(*object);
  return object;
}

/// One more owning pointer to an object. Null if nobody owns it any more.
template <std::derived_from<Object> T>
std::shared_ptr<T> Share(T* object) {
  auto owner = object != nullptr ? object->weak_from_this().lock() : nullptr;
  return owner ? std::shared_ptr<T>(std::move(owner), object) : nullptr;
}

/// The Lifetime of an object, also when it is known only by one of its interfaces.
template <class T>
Lifetime LifetimeOf(const T* object) {
  if constexpr (std::derived_from<T, Object>) {
    return static_cast<const Object*>(object);
  } else {
    return dynamic_cast<const Object*>(object);
  }
}

[[noreturn]] void ThrowDeadReference();

/// A weak handle to an Object or to one of its interfaces. It tests false once the object's Lifetime has ended,
/// and using it then throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : _object(object), _lifetime(LifetimeOf(object)) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const std::shared_ptr<U>& object) : _object(object.get()), _lifetime(LifetimeOf(object.get())) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : _object(other.Get()), _lifetime(other.GetLifetime()) {}

  T* Get() const { return _lifetime.IsAlive() ? _object : nullptr; }
  const Lifetime& GetLifetime() const { return _lifetime; }
  explicit operator bool() const { return _lifetime.IsAlive(); }

  T* operator->() const {
    if (!_lifetime.IsAlive()) ThrowDeadReference();
    return _object;
  }
  T& operator*() const { return *operator->(); }

  friend bool operator==(const Ref& left, const Ref& right) { return left.Get() == right.Get(); }

 private:
  T* _object = nullptr;
  Lifetime _lifetime;
};

/// Frees the objects that have lost their last holder, and tells whether there were any. For the frame loop.
bool FreeReleasedObjects();

}  // namespace Platform
