/*
 * Fills in the creation steps that the generic net client factory leaves open, binding it to one
 * client type and one set of messages.
 */
#pragma once

#include "net/client/NetClientFactory.h"

namespace Plumtide::PlatformClient {

// Adds no behaviour; it inherits NioClient's constructors and gives the factory template a
// distinct type to build.
class PlumtideClient final : public Nio::NioClient {
 public:
  using NioClient::NioClient;
};

/// Gives the net client the game's messages and their names.
class PlumtideNetFactory final : public CV::Framework::PlatformNetClient::NetClientFactory<PlumtideClient> {
 public:
  DESCRIBE_BASES(PlumtideNetFactory, INetClientFactory)

  std::span<const Nio::CommandName> GetConstants() const override;

 private:
  // Private, since only the base template is meant to call the creation steps.
  std::shared_ptr<PlumtideClient> CreateClient(std::shared_ptr<Nio::IMsgProcessor> msgProcessor,
                                               std::shared_ptr<const Nio::IMsgFactory> msgFactory,
                                               std::shared_ptr<Nio::INetworkConfig> connectionConfig) override;
  std::shared_ptr<const Nio::IMsgFactory> CreateMsgFactory() override;
};

}  // namespace Plumtide::PlatformClient
