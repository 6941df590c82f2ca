/*
 * Answers queries with fixed values, and warns when the state or monitoring is asked for.
 */
#include "net/connection/NetworkState.h"

#include "net/connection/LogTypes.h"

namespace NetworkState::NetworkStateHandler {
namespace {

void WarnNotSupported() {
  Nio::CVLog::LogWarning(Nio::PlatformNetClientLogType::Network, "[NetworkState] Platform not supported");
}

}  // namespace

NetState State() {
  WarnNotSupported();
  return NetState::Undefined;
}

Event<NetState>& NetStateChangedEvent() {
  static Event<NetState> event;
  return event;
}

void StartMonitoring() { WarnNotSupported(); }
void StopMonitoring() { WarnNotSupported(); }
// True although `State` is undefined, so callers that check it first can go ahead.
bool IsConnected() { return true; }

}  // namespace NetworkState::NetworkStateHandler
