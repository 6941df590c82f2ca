/*
 * Lets waits ask whether their owner is gone or a deadline has passed. Scope::Token puts both into
 * a constant state that copies of the token share, and nothing is announced: the token has to be
 * asked.
 */
#include "platform/tasks/Cancellation.h"

#include "platform/core/Lifetime.h"

namespace Platform {

// Defined here because the header only declares Lifetime.
struct CancellationToken::State {
  Lifetime Owner;
  std::optional<Deadline> Limit;
};

CancellationToken::CancellationToken(Lifetime owner, std::optional<Deadline> limit)
    : _state(std::make_shared<const State>(State{std::move(owner), limit})) {}

bool CancellationToken::IsCancellationRequested() const {
  return _state && (!_state->Owner.IsAlive() || (_state->Limit && _state->Limit->HasPassed()));
}

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationToken Scope::Token() const { return {_lifetime, std::nullopt}; }

CancellationToken Scope::Token(Seconds limit, TimeKind kind) const { return {_lifetime, Deadline(limit, kind)}; }

}  // namespace Platform
