#pragma once

#include "framework/core/Namespaces.h"
#include "platform/core/Time.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::Core {

/// The game server's clock. Before the first sync, it is the device's.
class IServerTime {
 public:
  virtual ~IServerTime() = default;

  virtual UtcTime Time() const = 0;
  /// Also corrects Epoch, and with it every running timer.
  virtual void Sync(UtcTime serverTime) = 0;
};

class ServerTime final : public IServerTime {
 public:
  DESCRIBE_BASES(ServerTime, IServerTime)

  UtcTime Time() const override;
  void Sync(UtcTime serverTime) override;

 private:
  UtcTime _syncDeviceTime;
  UtcTime _syncServerTime;
};

}  // namespace CV::Framework::Core
