/*
 * Supplies the game-specific parts of the net client: its command names, its client type and its
 * message factory.
 */
#include "protocol/client/PlumtideNetFactory.h"

#include "protocol/game/PlumtidePlayerMsgFactory.h"
#include "protocol/game/PlumtideProtocol.h"

namespace Plumtide::PlatformClient {

std::span<const Nio::CommandName> PlumtideNetFactory::GetConstants() const { return Nio::PlumtideProtocol::consts(); }

std::shared_ptr<PlumtideClient> PlumtideNetFactory::CreateClient(
    std::shared_ptr<Nio::IMsgProcessor> msgProcessor, std::shared_ptr<const Nio::IMsgFactory> msgFactory,
    std::shared_ptr<Nio::INetworkConfig> connectionConfig) {
  // The constructor takes config, factory and processor, the reverse of this method's parameters.
  // The routine manager and the socket factory are the factory's own members, passed on as shared
  // pointers.
  return Make<PlumtideClient>(std::move(connectionConfig), std::move(msgFactory), std::move(msgProcessor),
                              RoutineManager.Shared(), WebSocketFactory.Shared());
}

std::shared_ptr<const Nio::IMsgFactory> PlumtideNetFactory::CreateMsgFactory() {
  return std::make_shared<Nio::PlumtidePlayerMsgFactory>();
}

}  // namespace Plumtide::PlatformClient
