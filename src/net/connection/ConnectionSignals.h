#pragma once

#include <cstdint>
#include <string>

#include "framework/core/signals/Signal.h"

namespace CV::Framework::PlatformNetClient {

struct ConnectionSucceededSignal : Signal {
  DESCRIBE(ConnectionSucceededSignal, (Signal), (ServerUrl, Port))

  std::string ServerUrl;
  std::int32_t Port = 0;
};

struct ConnectionFailedSignal : Signal {
  DESCRIBE_BASES(ConnectionFailedSignal, Signal)
};

/// A socket has closed, or has failed to open.
struct DisconnectCompleteSignal : Signal {
  DESCRIBE_BASES(DisconnectCompleteSignal, Signal)
};

}  // namespace CV::Framework::PlatformNetClient
