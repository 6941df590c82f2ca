#pragma once

#include "framework/core/signals/Signal.h"

namespace Nio {
class NioClient;
}

namespace Plumtide::PlatformClient {

/// The connection, as those see it who watch over it.
class IPlumtideNetClient {
 public:
  virtual ~IPlumtideNetClient() = default;

  /// Null before the first connect.
  virtual Nio::NioClient* NioClient() const = 0;
  /// Gives up connecting and reconnecting, and sends a ConnectionFailedSignal.
  virtual void HardDisconnect() = 0;
};

/// Asks the connection monitor for a hard disconnect.
struct StopFastReconnectSignal : Signal {
  DESCRIBE_BASES(StopFastReconnectSignal, Signal)
};

}  // namespace Plumtide::PlatformClient
