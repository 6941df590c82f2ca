/*
 * Stops the connector if there is a client, then reports the failed connection either way, so
 * listeners hear of it even before the first connect.
 */
#include "protocol/client/PlumtideNetClient.h"

#include "framework/core/signals/SignalBus.h"
#include "net/connection/ConnectionSignals.h"
#include "net/connection/NioClient.h"

namespace Plumtide::PlatformClient {

void PlumtideNetClient::HardDisconnect() {
  if (Client() != nullptr) Client()->Sender().stopConnector();
  _signalSender->Send(CV::Framework::PlatformNetClient::ConnectionFailedSignal());
}

}  // namespace Plumtide::PlatformClient
