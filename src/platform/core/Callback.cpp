/*
 * Implements the part of a callback that needs no signature. Copies share one Target, which keeps
 * the owner's lifetime and the handler's identity, and the queries read them from there.
 */
#include "platform/core/Callback.h"

namespace Platform {

CallbackBase::Target::~Target() = default;

CallbackBase::CallbackBase() = default;
CallbackBase::CallbackBase(const CallbackBase&) = default;
CallbackBase::CallbackBase(CallbackBase&&) noexcept = default;
CallbackBase& CallbackBase::operator=(const CallbackBase&) = default;
CallbackBase& CallbackBase::operator=(CallbackBase&&) noexcept = default;
CallbackBase::~CallbackBase() = default;

CallbackBase::CallbackBase(Target* target, Lifetime owner, HandlerIdentity identity) : _target(target) {
  target->Owner = std::move(owner);
  target->Identity = identity;
}

CallbackBase::operator bool() const { return _target && _target->Owner.IsAlive(); }

Lifetime CallbackBase::Owner() const { return _target ? _target->Owner : Lifetime(); }

HandlerIdentity CallbackBase::Identity() const { return _target ? _target->Identity : HandlerIdentity(); }

bool CallbackBase::operator==(const CallbackBase& other) const {
  if (_target == other._target) return true;
  // The lifetimes tell a new object from a dead one that had the same address.
  return Identity().Owner != nullptr && Identity() == other.Identity() && Owner() == other.Owner();
}

}  // namespace Platform
