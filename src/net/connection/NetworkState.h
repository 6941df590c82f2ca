#pragma once

#include "platform/core/Event.h"
#include "platform/reflection/Describe.h"

namespace NetworkState {

using namespace Platform;

enum class NetState { Undefined = -1, NotConnected, Cellular, WiFi, Ethernet };
DESCRIBE_ENUM(NetState, Undefined, NotConnected, Cellular, WiFi, Ethernet)

/// The kind of network that the device is on. This platform does not tell: the state is always undefined, and
/// nothing here raises the event.
namespace NetworkStateHandler {

NetState State();
Event<NetState>& NetStateChangedEvent();
void StartMonitoring();
void StopMonitoring();
bool IsConnected();

}  // namespace NetworkStateHandler
}  // namespace NetworkState
