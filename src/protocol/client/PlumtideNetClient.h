/*
 * Joins the general net client to the narrow interface for those watching the connection; both
 * expose the one client that Client() returns.
 */
#pragma once

#include "net/client/NetClient.h"
#include "protocol/client/IPlumtideNetClient.h"

namespace Plumtide::PlatformClient {

/// The game's connection to its server.
class PlumtideNetClient final : public CV::Framework::PlatformNetClient::NetClient, public IPlumtideNetClient {
 public:
  DESCRIBE_BASES(PlumtideNetClient, NetClient, IPlumtideNetClient)

  Nio::NioClient* NioClient() const override { return Client(); }
  void HardDisconnect() override;
};

}  // namespace Plumtide::PlatformClient
