#include "platform/tasks/Cancellation.h"

#include <optional>

namespace Platform {

struct CancellationToken::State {
  CancellationToken Linked;
  bool Canceled = false;
  std::optional<Deadline> Limit;
};

bool CancellationToken::IsCancellationRequested() const {
  if (!_state) return false;
  return _state->Canceled || (_state->Limit && _state->Limit->HasPassed()) || _state->Linked.IsCancellationRequested();
}

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationTokenSource::CancellationTokenSource() : CancellationTokenSource(CancellationToken()) {}

CancellationTokenSource::CancellationTokenSource(CancellationToken linked) {
  _token._state = std::make_shared<CancellationToken::State>(std::move(linked));
}

void CancellationTokenSource::Cancel() { _token._state->Canceled = true; }

void CancellationTokenSource::CancelAfter(Seconds delay, TimeKind kind) {
  if (!IsCancellationRequested()) _token._state->Limit = Deadline(delay, kind);
}

void CancellationTokenSource::Renew() {
  Cancel();
  *this = CancellationTokenSource(_token._state->Linked);
}

}  // namespace Platform
