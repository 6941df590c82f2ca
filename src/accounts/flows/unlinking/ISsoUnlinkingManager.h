#pragma once

#include <vector>

#include "platform/core/Callback.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::Users::SsoUnlinking {

enum class UnlinkingResult { Succeeded, Failed, Canceled, Interrupted };
DESCRIBE_ENUM(UnlinkingResult, Succeeded, Failed, Canceled, Interrupted)

enum class SsoProvider { Undefined, Facebook, Apple };
DESCRIBE_ENUM(SsoProvider, Undefined, Facebook, Apple)

class ISsoUnlinkingManager {
 public:
  virtual ~ISsoUnlinkingManager() = default;
  /// At least one provider. The callback, which may be empty, hears how the run ended.
  virtual void StartSsoUnlinkingFlow(std::vector<SsoProvider> providers,
                                     Callback<void(UnlinkingResult)> resultCallback) = 0;
};

}  // namespace CV::Framework::Users::SsoUnlinking
