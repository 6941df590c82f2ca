#pragma once

#include <cstdint>

#include "framework/core/Namespaces.h"

namespace CV::Framework::Network {

/// Tells the login which version of its own commands the game speaks.
class IGameProtocolVersionProvider {
 public:
  virtual ~IGameProtocolVersionProvider() = default;
  virtual std::int64_t Version() const = 0;
};

}  // namespace CV::Framework::Network
