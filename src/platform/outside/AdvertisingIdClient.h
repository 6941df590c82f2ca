#pragma once

#include <optional>
#include <string>

#include "platform/reflection/Describe.h"

namespace Platform {

/// The id under which advertisers know the device.
class IAdvertisingIdClient {
 public:
  virtual ~IAdvertisingIdClient() = default;

  /// Nothing if the device has none. Throws if it cannot be asked.
  virtual std::optional<std::string> GetId() = 0;
};

/// A desktop has no advertising id.
class LocalAdvertisingIdClient final : public IAdvertisingIdClient {
 public:
  DESCRIBE_BASES(LocalAdvertisingIdClient, IAdvertisingIdClient)

  std::optional<std::string> GetId() override { return std::nullopt; }
};

}  // namespace Platform
