#pragma once

#include "net/connection/ClientConfig.h"

namespace CV::Framework::PlatformNetClient {

/// Hosts the routines of the net client and of its connection, so that one call can end them all.
class NetworkRoutineManager final : public Object, public Nio::IRoutineManager {
 public:
  DESCRIBE_BASES(NetworkRoutineManager, Nio::IRoutineManager)

  RoutineHandle StartRoutine(Routine routine) override { return _routines.Start(std::move(routine)); }
  Wait WaitForSeconds(float seconds) override { return Delay(Seconds(seconds)); }
  Routine WaitForSecondsRoutine(float seconds) { co_await WaitForSeconds(seconds); }
  /// May be called from inside one of them.
  void StopAllRoutine() { _routines.StopAll(); }

 private:
  Routines _routines{this};
};

}  // namespace CV::Framework::PlatformNetClient
