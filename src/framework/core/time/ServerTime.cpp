/*
 * Carries the last synced server time forward by the device time that has passed since, and gives
 * Epoch the same difference in whole seconds.
 */
#include "framework/core/time/ServerTime.h"

#include "framework/core/time/Epoch.h"

namespace CV::Framework::Core {

UtcTime ServerTime::Time() const { return _syncServerTime + (Time::UtcNow() - _syncDeviceTime); }

void ServerTime::Sync(UtcTime serverTime) {
  _syncServerTime = serverTime;
  _syncDeviceTime = Time::UtcNow();
  Timers::Epoch::SetOffset(std::chrono::duration_cast<std::chrono::seconds>(_syncServerTime - _syncDeviceTime).count());
}

}  // namespace CV::Framework::Core
