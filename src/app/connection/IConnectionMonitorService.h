#pragma once

#include "platform/reactive/ReactiveProperty.h"

namespace Plumtide::Services::Connection {

/// How the link to the game server is doing, as of at most half a second ago.
class IConnectionMonitorService {
 public:
  virtual ~IConnectionMonitorService() = default;

  virtual const ReactiveProperty<bool>& IsConnectedAndLoggedIn() const = 0;
  /// From a drop until the link is back, the session is cleared, or reconnecting is given up.
  virtual const ReactiveProperty<bool>& IsLostConnection() const = 0;
  /// Of the latest few round trips, in milliseconds.
  virtual const ReactiveProperty<int>& AveragePing() const = 0;
  virtual const ReactiveProperty<int>& SecondsSinceLastPing() const = 0;
};

}  // namespace Plumtide::Services::Connection
