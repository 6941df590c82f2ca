#pragma once

// The roles in which a container calls what is bound in it. Deriving from one is enough to take part. An interface
// that includes a role derives from it virtually.

#include "platform/core/Namespaces.h"

namespace Platform {

class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

class IFixedTickable {
 public:
  virtual ~IFixedTickable() = default;
  virtual void FixedTick() = 0;
};

class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};

class ILateTickable {
 public:
  virtual ~ILateTickable() = default;
  virtual void LateTick() = 0;
};

/// Dispose is an ordinary operation that may be repeated, not the destructor. Subscriptions, tasks and timers end
/// with their owner by themselves, so only what else has to be undone needs it.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace Platform
