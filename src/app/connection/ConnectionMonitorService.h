/*
 * Declares the connection monitor and the time limits for warning the player. The service writes
 * its reactive properties from polling, Clear and StopFastReconnect, and hands them out as const
 * references, so others can read and subscribe to them but not set them. The limits are tied to
 * config keys and start from defaults.
 */
#pragma once

#include <cstdint>
#include <deque>

#include "app/connection/IConnectionMonitorService.h"
#include "framework/config/params/Config.h"
#include "framework/core/clearable/IClearable.h"
#include "framework/core/shared/SharedLoginModel.h"
#include "framework/core/signals/SignalBus.h"
#include "net/client/IPlatformNetClient.h"
#include "platform/container/Inject.h"
#include "platform/tasks/Routine.h"
#include "protocol/client/IPlumtideNetClient.h"

namespace Nio {
class PingTimes;
}

namespace Plumtide::Services::Connection::Config {

/// After how many seconds of silence the player is warned.
struct ConnectionMonitorConfig final : CV::Framework::Configs::Configs::Config {
  DESCRIBE_BASES(ConnectionMonitorConfig, Config)

  ConnectionMonitorConfig() {
    // Member initialisers run before this body, so the defaults are in place when a field is
    // mapped to its key.
    Map("CONNECTION_PROBLEM_FIRST_WARNING_SEC", FirstWarningSeconds);
    Map("CONNECTION_PROBLEM_SECOND_WARNING_SEC", SecondWarningSeconds);
    Map("CONNECTION_PROBLEM_RECONNECT_SEC", ReconnectAfterSeconds);
  }

  // Reached at exactly this many seconds, not one later. It must be below SecondWarningSeconds for
  // the first warning to show at all, as the indicator tests that limit first.
  int FirstWarningSeconds = 3;
  int SecondWarningSeconds = 10;
  int ReconnectAfterSeconds = 60;
};

}  // namespace Plumtide::Services::Connection::Config

namespace Plumtide::Services::Connection {
using CV::Framework::Clearable::IClearable;

/// Polls the net client from its first connection on, and carries out a StopFastReconnectSignal.
class ConnectionMonitorService final : public Object,
                                       public IConnectionMonitorService,
                                       public IClearable,
                                       public IInitializable {
 public:
  DESCRIBE_BASES(ConnectionMonitorService, IConnectionMonitorService, IClearable)

  void Initialize() override;
  void Clear() override;

  const ReactiveProperty<bool>& IsConnectedAndLoggedIn() const override { return _isConnectedAndLoggedIn; }
  const ReactiveProperty<bool>& IsLostConnection() const override { return _isLostConnection; }
  const ReactiveProperty<int>& AveragePing() const override { return _averagePing; }
  const ReactiveProperty<int>& SecondsSinceLastPing() const override { return _secondsSinceLastPing; }

 private:
  bool IsOnline() const;
  Routine Monitor();
  Routine MonitorNextConnection();
  void Poll();
  // Empties the queue it is given, hence the non-const reference.
  void UpdateAveragePing(Nio::PingTimes& pingTimes);
  void StopFastReconnect();

  Inject<PlatformClient::IPlumtideNetClient> _netClient;
  Inject<CV::Framework::PlatformNetClient::IPlatformNetClient> _platformNetClient;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<CV::Framework::SharedModels::Login::ISharedLoginModel> _loginModel;

  // Not the opposite of _isLostConnection: both are false after Clear and after StopFastReconnect.
  ReactiveProperty<bool> _isConnected;
  ReactiveProperty<bool> _isConnectedAndLoggedIn;
  ReactiveProperty<bool> _isLostConnection;
  ReactiveProperty<int> _averagePing;
  ReactiveProperty<int> _secondsSinceLastPing;
  // Oldest first, five at most. A dropped link does not empty it.
  std::deque<int> _latestPings;
  /// Unix time in milliseconds.
  std::int64_t _lastHeard = 0;
  // Runs either Monitor or MonitorNextConnection, since Clear stops the one before it starts the
  // other.
  Routines _monitoring{this};
};

}  // namespace Plumtide::Services::Connection
