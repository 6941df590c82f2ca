#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/signals/Signal.h"

namespace CV::Framework::Users::SigningUpWithEmail {

/// The server has issued a new encrypted password. Declared down here because the web layer hears it too.
struct EncryptedPasswordUpdatedSignal : Signal {
  DESCRIBE(EncryptedPasswordUpdatedSignal, (Signal), (UserId, Username, EncryptedPassword))

  std::int64_t UserId = 0;
  std::optional<std::string> Username;
  std::optional<std::string> EncryptedPassword;
};

}  // namespace CV::Framework::Users::SigningUpWithEmail
