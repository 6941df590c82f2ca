/*
 * Tracks whether owners still exist through shared State nodes, each linked to its parent. A Scope
 * ends its own node, and copies of its Lifetime see that because they point to the same node.
 * IsAlive walks up the chain, so an ended parent ends what is below it.
 */
#include "platform/core/Lifetime.h"

#include <atomic>

#include "platform/core/Object.h"

namespace Platform {

struct Lifetime::State {
  explicit State(std::shared_ptr<State> parent, bool alive = true) : Parent(std::move(parent)), Alive(alive) {}

  const std::shared_ptr<State> Parent;
  std::atomic<bool> Alive;
};

Lifetime::Lifetime() = default;
Lifetime::Lifetime(const Object* owner) : Lifetime(owner != nullptr ? Lifetime(owner->_scope) : Lifetime()) {}
Lifetime::Lifetime(const Scope& scope) : Lifetime(scope._lifetime) {}
Lifetime::Lifetime(const Lifetime&) = default;
Lifetime::Lifetime(Lifetime&&) noexcept = default;
Lifetime& Lifetime::operator=(const Lifetime&) = default;
Lifetime& Lifetime::operator=(Lifetime&&) noexcept = default;
Lifetime::~Lifetime() = default;

Lifetime Lifetime::Forever() {
  static const auto* const process = new Scope;
  return *process;
}

bool Lifetime::IsAlive() const {
  for (const State* state = _state.get(); state != nullptr; state = state->Parent.get()) {
    if (!state->Alive) return false;
  }
  return _state != nullptr;
}

Scope::Scope() { _lifetime._state = std::make_shared<Lifetime::State>(nullptr); }

Scope::Scope(Lifetime parent) {
  if (!parent._state) parent._state = std::make_shared<Lifetime::State>(nullptr, false);
  _lifetime._state = std::make_shared<Lifetime::State>(std::move(parent._state));
}

Scope::~Scope() { End(); }

void Scope::End() { _lifetime._state->Alive = false; }

void Scope::Renew() {
  // Lifetimes given out earlier keep the old node, so it must be ended before it is replaced.
  End();
  _lifetime._state = std::make_shared<Lifetime::State>(_lifetime._state->Parent);
}

}  // namespace Platform
