#pragma once

#include <optional>
#include <string>

#include "platform/core/OrderedMap.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::Users {

/// The single-sign-on providers to which an account is linked.
struct SsoConnectionInfo {
  static SsoConnectionInfo From(const OrderedMap<std::string, bool>& connectionsStatuses);

  bool AnySsoConnected = false;
  bool FacebookConnected = false;
  bool AppleConnected = false;
};

class ISsoInfoService {
 public:
  virtual ~ISsoInfoService() = default;
  /// Nothing if the server could not be asked, or if the answer was overtaken by a change.
  virtual Task<std::optional<SsoConnectionInfo>> GetSsoConnectionInfo() = 0;
};

}  // namespace CV::Framework::Users
