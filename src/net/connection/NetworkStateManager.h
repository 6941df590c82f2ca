#pragma once

#include "net/connection/NetworkState.h"
#include "platform/scene/Component.h"

namespace NetworkState {

/// Monitors the network's state for as long as its node lives.
class NetworkStateManager final : public Component {
  void Awake() override { NetworkStateHandler::StartMonitoring(); }
  void OnDestroy() override { NetworkStateHandler::StopMonitoring(); }
};

}  // namespace NetworkState
