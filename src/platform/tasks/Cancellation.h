#pragma once

#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/core/Time.h"

namespace Platform {

class Lifetime;

/// Thrown by a wait that was cancelled, or whose task has lost its owner. It is not logged when nobody catches it.
struct OperationCanceledException : std::runtime_error {
  OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

struct TimeoutException : std::runtime_error {
  TimeoutException() : std::runtime_error("The operation has timed out.") {}
};

/// Lets a wait be called off. A scope hands them out (`Scope::Token`); waits look at them once a frame, so
/// cancelling never resumes a task on the spot.
class CancellationToken {
 public:
  /// One that is never cancelled.
  CancellationToken() = default;

  bool IsCancellationRequested() const;
  void ThrowIfCancellationRequested() const;

 private:
  friend class Scope;
  struct State;
  CancellationToken(Lifetime owner, std::optional<Deadline> limit);

  std::shared_ptr<const State> _state;
};

}  // namespace Platform
