#pragma once

#include "framework/core/Namespaces.h"
#include "platform/container/Inject.h"
#include "platform/core/Event.h"

namespace CV::Framework::Core::Timers {

/// Passes its container's tick on to those who are not bound in it.
class ITickManager {
 public:
  virtual ~ITickManager() = default;

  Event<> TickEvent;
};

class TickManager final : public ITickManager, public ITickable {
 public:
  DESCRIBE_BASES(TickManager, ITickManager)

  void Tick() override { TickEvent.Raise(); }
};

}  // namespace CV::Framework::Core::Timers
