#pragma once

#include <string>

#include "platform/tasks/Task.h"

namespace Platform {

/// The dialog of a sign-in service's stand-in.
class IConsentPrompt {
 public:
  virtual ~IConsentPrompt() = default;
  /// Whether the user lets the game sign in with the service of this name.
  virtual Task<bool> Ask(std::string service) = 0;
};

/// The one user that a stand-in knows. They are the same in every run on one machine, so nothing has to be stored.
struct LocalIdentity {
  static LocalIdentity For(std::string_view service);

  std::string UserId;
  std::string Token;
};

}  // namespace Platform
