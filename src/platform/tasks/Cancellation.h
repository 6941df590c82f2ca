#pragma once

#include <memory>
#include <stdexcept>

#include "platform/core/Time.h"

namespace Platform {

/// Thrown by a wait that was cancelled, or whose task has lost its owner. It is not logged when nobody catches it.
struct OperationCanceledException : std::runtime_error {
  OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

struct TimeoutException : std::runtime_error {
  TimeoutException() : std::runtime_error("The operation has timed out.") {}
};

/// Lets a wait be called off. Waits look at it once a frame, so cancelling never resumes a task on the spot.
class CancellationToken {
 public:
  /// One that is never cancelled.
  CancellationToken() = default;

  bool IsCancellationRequested() const;
  void ThrowIfCancellationRequested() const;

 private:
  friend class CancellationTokenSource;
  struct State;
  std::shared_ptr<State> _state;
};

/// Cancels its tokens. Copies share one state.
class CancellationTokenSource {
 public:
  /// The source also counts as cancelled once `linked` is.
  explicit CancellationTokenSource(CancellationToken linked);
  CancellationTokenSource();

  const CancellationToken& Token() const { return _token; }
  bool IsCancellationRequested() const { return _token.IsCancellationRequested(); }
  void Cancel();
  void CancelAfter(Seconds delay, TimeKind kind = TimeKind::Scaled);
  /// Cancels the tokens given out so far, and starts afresh.
  void Renew();

 private:
  CancellationToken _token;
};

}  // namespace Platform
