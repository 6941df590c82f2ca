#pragma once

#include <optional>
#include <string>

#include "framework/core/Namespaces.h"
#include "platform/container/Inject.h"
#include "platform/tasks/Task.h"

namespace Platform {
class IAdvertisingIdClient;
}

namespace CV::Framework::Core::ApplicationInfo {

struct AdvertisingIdInfo {
  /// Whether there is an id to use.
  bool Retrieved() const;
  std::string ToString() const;

  bool SupportedByPlatform = false;
  std::optional<std::string> AdvertisingId;
  bool TrackingEnabled = false;
  std::string ErrorMessage;
};

/// Asks the device for its advertising id.
class AdvertisingIdProvider final : public Object {
 public:
  /// Never fails: a device that cannot be asked is logged, and has no id.
  Task<AdvertisingIdInfo> Request();

 private:
  std::optional<std::string> ReadId();

  Inject<IAdvertisingIdClient> _client;
};

}  // namespace CV::Framework::Core::ApplicationInfo
