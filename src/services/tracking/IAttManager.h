#pragma once

#include <optional>
#include <string>

#include "framework/core/Namespaces.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::AppTrackingTransparency::Core {

enum class AttStatus { NotDetermined, Restricted, Denied, Authorized };
DESCRIBE_ENUM(AttStatus, NotDetermined, Restricted, Denied, Authorized)

/// The device's advertising id, and the player's consent to being tracked by it.
}  // namespace CV::Framework::AppTrackingTransparency::Core

namespace CV::Framework::AppTrackingTransparency::Core::Managers {

class IAttManager {
 public:
  virtual ~IAttManager() = default;

  virtual const ReactiveProperty<AttStatus>& Status() const = 0;
  /// Nothing until the device has answered.
  virtual const ReactiveProperty<std::optional<std::string>>& IdentifierForAdvertising() const = 0;
  /// Asks the player, on a platform that has such a prompt.
  virtual void RequestAtt() = 0;
};

}  // namespace CV::Framework::AppTrackingTransparency::Core::Managers
