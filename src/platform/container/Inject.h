#pragma once

#include <memory>
#include <vector>

#include "platform/container/Lifecycle.h"
#include "platform/core/Object.h"
#include "platform/core/TypeId.h"
#include "platform/reflection/Describe.h"

namespace Platform {

/// The part of the `Inject` family that does not depend on the contract's type.
class Injection {
 public:
  Injection(const Injection&) = delete;
  Injection& operator=(const Injection&) = delete;

 protected:
  enum class Need { Required, Optional };

  Injection(TypeId contract, Need need);
  ~Injection();

  void* Find() const;
  void* Require() const;
  std::shared_ptr<void> Hold() const;
  std::vector<std::shared_ptr<void>> FindAll() const;

 private:
  Container* Source() const;

  std::shared_ptr<InjectionSite> _site;
  TypeId _contract;
  mutable int _generation = 0;
  mutable void* _pointer = nullptr;
  // Weak, so that services may inject each other; only a transient instance has nobody else to hold it.
  mutable std::weak_ptr<void> _instance;
  mutable std::shared_ptr<void> _transient;
};

/// A dependency, declared as a member: `Inject<IGiftService> _gifts;`. The contract may be forward-declared.
///
/// It is resolved at its first use, from the container that built its owner. A service that must be there before
/// anybody uses it (because it listens) therefore takes a lifecycle role or is bound `NonLazy`. Not for destructors.
template <class T>
class Inject : Injection {
 public:
  Inject() : Injection(TypeId::Of<T>(), Need::Required) {}

  T* Get() const { return static_cast<T*>(Require()); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  std::shared_ptr<T> Shared() const { return {Hold(), Get()}; }
};

/// A dependency that need not be bound. Test it before use.
template <class T>
class InjectOptional : Injection {
 public:
  InjectOptional() : Injection(TypeId::Of<T>(), Need::Optional) {}

  T* Get() const { return static_cast<T*>(Find()); }
  explicit operator bool() const { return Find() != nullptr; }
  T* operator->() const { return static_cast<T*>(Require()); }
  T& operator*() const { return *operator->(); }
};

/// Everything that is bound under a contract, in binding order: `for (const auto& adapter : _adapters.Get())`.
template <class T>
class InjectAll : Injection {
 public:
  InjectAll() : Injection(TypeId::Of<T>(), Need::Optional) {}

  std::vector<std::shared_ptr<T>> Get() const {
    std::vector<std::shared_ptr<T>> all;
    for (const auto& instance : FindAll()) all.push_back(std::static_pointer_cast<T>(instance));
    return all;
  }
};

}  // namespace Platform
