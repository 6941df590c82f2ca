/*
 * Reports version 1.0 of the game's own commands, packed into the single 64-bit number that the
 * version interface asks for.
 */
#pragma once

#include "net/codec/Protocol.h"
#include "platform/reflection/Describe.h"
#include "protocol/client/IGameProtocolVersionProvider.h"

namespace Plumtide::PlatformClient {

class PTProtocolVersionProvider final : public IGameProtocolVersionProvider {
 public:
  DESCRIBE_BASES(PTProtocolVersionProvider, IGameProtocolVersionProvider)

  std::int64_t Version() const override { return Nio::Protocol::PackVersion(1, 0); }
};

}  // namespace Plumtide::PlatformClient
