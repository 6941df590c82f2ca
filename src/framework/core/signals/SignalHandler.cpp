/*
 * Holds the parts of SignalHandler that do not depend on the handler's type: copying, matching and
 * ownership of a lambda.
 */
#include "framework/core/signals/SignalHandler.h"

namespace CV::Framework::Core::Signals {

SignalHandler::SignalHandler(const Lifetime& lifetime, HandlerIdentity identity, void* target, Call call, TypeId name)
    : _lifetime(lifetime), _identity(identity), _target(target), _call(call), _name(name) {}

SignalHandler::SignalHandler(const SignalHandler&) = default;
SignalHandler& SignalHandler::operator=(const SignalHandler&) = default;
SignalHandler::~SignalHandler() = default;

// A lambda has no owner in its identity, so it never matches: it cannot be unsubscribed by
// identity or count as a duplicate.
bool SignalHandler::Is(const HandlerIdentity& identity) const {
  // A dead owner's address may belong to a new object by now.
  return identity.Owner != nullptr && identity == _identity && IsAlive();
}

// Copies of the handler share the lambda, and the last one destroys it.
void SignalHandler::OwnTarget(void (*destroy)(void*)) { _ownedTarget.reset(_target, destroy); }

}  // namespace CV::Framework::Core::Signals
